/*
 * Skill rows are flat records kept by KXSkillCategory in a map under a uint32_t key, and
 * GetDataByUID is the way in for code that has just the uid.
 */
#pragma once

#include <string>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXSkillData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    std::string Name;
    uint32_t NameUID = 0;
    std::string Description;
    uint32_t DescriptionUID = 0;
    kx::SkillApplyType ApplyType = kx::SkillApplyType::Immediate;
    // The member is called BehaviourType, but its type is SkillEffectType, so a search for one
    // name does not find the uses of the other.
    kx::SkillEffectType BehaviourType = kx::SkillEffectType::BlockDestroyOnce;
    std::string IconAtlas;
    std::string IconSprite;
    float Value01 = 0;
    float Value02 = 0;
    int32_t Value03 = 0;
    // A plain integer and not an enum, so the type system does not limit its values.
    int32_t DirectType = 0;
    uint32_t ExplainStageMapUID = 0;
};

class KXSkillCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXSkillCategory() = default;
    explicit KXSkillCategory(std::string name) : DataCategory(std::move(name)) {}

    // Null for an unknown uid; the map keeps ownership of the row.
    KXSkillData* GetDataByUID(uint32_t uid) const { return Datas.Find(uid); }

    OrderedMap<uint32_t, KXSkillData> Datas;
};

}  // namespace kx
