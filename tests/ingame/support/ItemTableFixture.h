/*
 * Gives a test its own item and skill tables, placed in the singleton slots on construction and
 * taken out on destruction. Rows are added under their UID and belong to the tables from then on.
 * The slots are set to null at the end, not to what they held before, so two of these fixtures
 * must not overlap.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/SkillRecords.h"

namespace kx::test {

// An item table and a skill table of their own, published for the time of one test.
class ItemTableFixture {
public:
    ItemTableFixture() {
        SingletonHelper<KXItemCategory>::SetInstance(&items_);
        SingletonHelper<KXSkillCategory>::SetInstance(&skills_);
    }
    ~ItemTableFixture() {
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXSkillCategory>::SetInstance(nullptr);
    }
    // The slots hold the addresses of this object's members, and the destructor of a copy would
    // empty them while the original is still in use.
    ItemTableFixture(const ItemTableFixture&) = delete;
    ItemTableFixture& operator=(const ItemTableFixture&) = delete;

    void AddConsumeItem(std::uint32_t uid, std::uint32_t skillUID) {
        auto row = std::make_unique<KXItemData_Consume>();
        row->UID = uid;
        row->SkillRefUID = skillUID;
        row->IconSprite = "item" + std::to_string(uid);
        items_.Datas.Insert(uid, std::move(row));
    }
    void AddGoldItem(std::uint32_t uid) {
        auto row = std::make_unique<KXItemData_Gold>();
        row->UID = uid;
        items_.Datas.Insert(uid, std::move(row));
    }
    KXSkillData& AddSkill(std::uint32_t uid, SkillEffectType behaviour,
                          SkillApplyType apply = SkillApplyType::Immediate) {
        auto row = std::make_unique<KXSkillData>();
        row->UID = uid;
        row->BehaviourType = behaviour;
        row->ApplyType = apply;
        row->IconAtlas = "Skill";
        row->IconSprite = "skill" + std::to_string(uid);
        // Taken before the move, which leaves `row` null. The record itself stays where it is on
        // the heap, so the caller can go on editing it.
        KXSkillData& result = *row;
        skills_.Datas.Insert(uid, std::move(row));
        return result;
    }

private:
    KXItemCategory items_;
    KXSkillCategory skills_;
};

}  // namespace kx::test
