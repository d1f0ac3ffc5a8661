/*
 * Declares the AI scoring rows and the actor rows, together with the categories that hold them. AI
 * rows sit in a plain vector in order, while actor rows are kept in a map and found by key.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXAIBlockPointData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Point = 0;
    kx::AIPointType PointType = kx::AIPointType::MakeBlock;
    // The kx:: prefix is required, because the member has the same name as its type and would
    // otherwise hide it inside the class.
    kx::VezidErereBlockType VezidErereBlockType = kx::VezidErereBlockType::VezidErereBlock0;
    kx::GimmickType BlockTypeExt = kx::GimmickType::None;
    kx::PropType BlockPropType = kx::PropType::None;
    kx::CellType CellType = kx::CellType::None;
    int32_t Value01 = 0;
};

class KXAICategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXAICategory() = default;
    explicit KXAICategory(std::string name) : DataCategory(std::move(name)) {}

    float MissRate = 0;
    int32_t BestYLowPosPoint = 0;
    int32_t MissionAddBount = 0;
    // The category owns its rows, which also means that it cannot be copied.
    std::vector<std::unique_ptr<KXAIBlockPointData>> AIBlockPointDataList;
};

// Declared for the tools but in neither the type registry nor the published set.
class KXActorData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    std::string Name;
};

class KXActorCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXActorCategory() : DataCategory("ActorCategory") {}
    // Searches by map key and not by the UID field of the row, so whoever fills Datas has to keep
    // the two equal.
    KXActorData* GetDataByUID(uint32_t uid) const { return Datas.Find(uid); }
    OrderedMap<uint32_t, KXActorData> Datas;
};

}  // namespace kx
