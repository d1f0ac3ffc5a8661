#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// The completed tutorials; an id occurs at most once.
class KXLocalTutorialData {
public:
    std::vector<uint32_t> CompleteTutorialIDList;

    bool Contains(uint32_t id) const;
    bool Add(uint32_t id);
    bool Remove(uint32_t id);
    uint32_t GetAt(int32_t index) const;
    int32_t CompleteTutorialIDCount() const { return static_cast<int32_t>(CompleteTutorialIDList.size()); }

    bool operator==(const KXLocalTutorialData&) const = default;
};

}  // namespace kx
