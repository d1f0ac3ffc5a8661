/*
 * Sound rows sit in KXSoundCategory in a map under a uint32_t key; SoundTable reads them from
 * there and hands out its own copies.
 */
#pragma once

#include <string>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXSoundData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    std::string Name;
    kx::SoundType SoundType = kx::SoundType::BGM;
    std::string SoundClip;
    // Starts at 0, so a row made in code stays at zero volume until a value is set.
    float Volume = 0;
    bool IsLoop = false;
};

class KXSoundCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXSoundCategory() = default;
    explicit KXSoundCategory(std::string name) : DataCategory(std::move(name)) {}

    // Null for an unknown uid, which SoundTable passes on to its own callers as an empty pointer.
    KXSoundData* GetDataByUID(uint32_t uid) const { return Datas.Find(uid); }

    OrderedMap<uint32_t, KXSoundData> Datas;
};

}  // namespace kx
