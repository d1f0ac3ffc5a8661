#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/ITableFileSource.h"
#include "tables/OrderedMap.h"
#include "tables/records/StageRecords.h"

namespace kx {

class KXStageCategory : public DataCategory {
    KX_TAG_ROW()
public:
    static constexpr const char* ms_FilePath = "Exteral Resources/Tag/Binary/Stage/";
    static constexpr const char* ms_VersionFilePath = "Exteral Resources/Tag/Binary/Stage/Version/";
    static constexpr const char* ms_FileName = "Stage_";
    static constexpr const char* ms_Ext = ".bytes";

    KXStageCategory() = default;
    explicit KXStageCategory(std::string name) : DataCategory(std::move(name)) {}

    // Loaded from its own file on first request and kept; none when there is no such stage (also while no
    // binary table loader is published). A damaged stage file throws TagFormatError and caches nothing.
    KXStageData* GetStageByUID(uint32_t stageMapUID);
    std::unique_ptr<KXStageData> LoadStageDataRuntime(uint32_t stageMapUID) const;
    static std::string StageFilePath(uint32_t stageMapUID);

    KXStageVersionInfo* GetSaveVersionInfo(int32_t version) const;
    void IncCurrVersion() { ++CurrStageDataVersion; }
    // Writes every stage to its own file through the sink, then empties Datas. False on a failed write.
    bool SaveBinaryStageDataAll(ITableFileSink& sink);

    OrderedMap<uint32_t, KXStageData> Datas;
    std::vector<std::unique_ptr<KXGenDataInfo>> GlobalGenList;
    int32_t CurrStageDataVersion = 0;
    std::vector<std::unique_ptr<KXStageVersionInfo>> SaveStageVersionInfoList;
};

}  // namespace kx
