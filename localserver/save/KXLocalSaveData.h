#pragma once

namespace kx {

// Common base of the records that form the save file; it only marks them.
class KXLocalSaveData {
public:
    bool operator==(const KXLocalSaveData&) const = default;

protected:
    KXLocalSaveData() = default;
};

}  // namespace kx
