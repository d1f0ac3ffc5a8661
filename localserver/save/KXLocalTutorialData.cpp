/*
 * Keeps the list of completed tutorial ids by linear search; Add asks Contains first, which is
 * what keeps an id from occurring twice.
 */
#include "localserver/save/KXLocalTutorialData.h"

#include <algorithm>

namespace kx {

bool KXLocalTutorialData::Contains(uint32_t id) const {
    return std::find(CompleteTutorialIDList.begin(), CompleteTutorialIDList.end(), id) !=
           CompleteTutorialIDList.end();
}

bool KXLocalTutorialData::Add(uint32_t id) {
    if (Contains(id)) {
        return false;
    }
    CompleteTutorialIDList.push_back(id);
    return true;
}

// Erasing shifts the later ids down by one, so an index used with GetAt before may name another
// id.
bool KXLocalTutorialData::Remove(uint32_t id) {
    auto it = std::find(CompleteTutorialIDList.begin(), CompleteTutorialIDList.end(), id);
    if (it == CompleteTutorialIDList.end()) {
        return false;
    }
    CompleteTutorialIDList.erase(it);
    return true;
}

uint32_t KXLocalTutorialData::GetAt(int32_t index) const {
    if (index < 0 || index >= CompleteTutorialIDCount()) {
        return 0;
    }
    return CompleteTutorialIDList[static_cast<size_t>(index)];
}

}  // namespace kx
