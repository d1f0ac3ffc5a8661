/*
 * Turns category rows into shared SoundRow copies on demand. The first request for a uid copies
 * the row and stores it in rows_, and later requests return that same object. Changes made to the
 * category row after that first request do not reach the copy.
 */
#include "tables/records/SoundTable.h"

#include "tables/records/SoundRecords.h"

namespace kx {

std::shared_ptr<SoundRow> SoundTable::GetDataByUID(uint32_t uid) const {
    if (auto it = rows_.find(uid); it != rows_.end()) {
        return it->second;
    }
    const KXSoundData* data = category_.GetDataByUID(uid);
    // A miss is not stored, so an unknown uid is looked up in the category again on the next call.
    if (data == nullptr) {
        return nullptr;
    }
    // The values are given by position, so their order has to follow the order of the SoundRow
    // members.
    auto row = std::make_shared<SoundRow>(
        SoundRow{data->UID, data->Name, data->SoundType, data->SoundClip, data->Volume, data->IsLoop});
    // The cache and the caller hold the same object, so the row lives on in the table after the
    // caller lets go of its pointer.
    rows_.emplace(uid, row);
    return row;
}

}  // namespace kx
