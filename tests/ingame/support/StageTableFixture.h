#pragma once

#include <cstdint>
#include <memory>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/StageCategory.h"

namespace kx::test {

// A stage category and a Normal field list of their own, published for the time of one test.
class StageTableFixture {
public:
    StageTableFixture() {
        fields_.Datas.push_back(std::make_unique<KXFieldListData>());
        SingletonHelper<KXStageCategory>::SetInstance(&stages_);
        SingletonHelper<KXFieldCategory>::SetInstance(&fields_);
    }
    ~StageTableFixture() {
        SingletonHelper<KXStageCategory>::SetInstance(nullptr);
        SingletonHelper<KXFieldCategory>::SetInstance(nullptr);
    }
    StageTableFixture(const StageTableFixture&) = delete;
    StageTableFixture& operator=(const StageTableFixture&) = delete;

    // A stage of sizeX by sizeY Red blocks, its layout row by row.
    KXStageData& AddStage(std::uint32_t uid, std::int32_t sizeX = 8, std::int32_t sizeY = 8) {
        auto stage = std::make_unique<KXStageData>();
        stage->UID = uid;
        stage->RandomSeed = 1234;
        stage->LayerData = std::make_unique<KXLayerData>();
        stage->LayerData->SizeX = sizeX;
        stage->LayerData->SizeY = sizeY;
        for (std::int32_t y = 0; y < sizeY; ++y) {
            for (std::int32_t x = 0; x < sizeX; ++x) {
                auto row = std::make_unique<KXBlockInfo>();
                row->X = x;
                row->Y = y;
                row->BlockType = BlockType::Red;
                stage->LayerData->BlockList.push_back(std::move(row));
            }
        }
        KXStageData& result = *stage;
        stages_.Datas.Insert(uid, std::move(stage));
        return result;
    }

    // Field rows are found by list position, so levels are added as 1, 2, 3, ...
    KXFieldData& AddField(std::uint32_t stageUID) {
        auto& list = fields_.Datas.front()->FieldList;
        auto row = std::make_unique<KXFieldData>();
        row->Level = static_cast<std::int32_t>(list.size()) + 1;
        row->StageMapUID = stageUID;
        list.push_back(std::move(row));
        return *list.back();
    }

private:
    KXStageCategory stages_;
    KXFieldCategory fields_;
};

}  // namespace kx::test
