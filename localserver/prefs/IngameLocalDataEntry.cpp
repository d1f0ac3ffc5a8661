/*
 * Builds the stored-settings key of a record by joining the shared prefix, the text for its kind
 * and its version with underscores.
 */
#include "localserver/prefs/IngameLocalDataEntry.h"

namespace kx {
namespace {

const char* KindName(IngameLocalDataKind kind) {
    switch (kind) {
        case IngameLocalDataKind::StageInfo:
            return "StageInfo";
        case IngameLocalDataKind::MaxCount:
            return "MaxCount";
    }
    return "MaxCount";
}

}  // namespace

std::string IngameLocalDataEntry::GetPrefsKey() const {
    return std::string(kKeyPrefix) + "_" + KindName(kind_) + "_" + version_;
}

}  // namespace kx
