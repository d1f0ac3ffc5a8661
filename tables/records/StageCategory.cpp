/*
 * Keeps stages in Datas and, for binary tables, loads them one at a time from a file per stage.
 * GetStageByUID looks in the map first, then calls LoadStageDataRuntime and stores what it gets.
 * SaveBinaryStageDataAll goes the other way: it writes the stages out under names from the same
 * StageFilePath and then empties the map. Reading and writing both take the string table from the
 * published TagDataLoader, so the two sides have to work with matching tables.
 */
#include "tables/records/StageCategory.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagDataLoader.h"
#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// Beside the stage map, the category binds data that belongs to no single stage: the global
// generation list, the current data version and the list of saved versions. SaveBinaryStageDataAll
// writes just the stages from Datas, so these other members are not part of its output.
KX_TAG_ROW_DEFINE(KXStageCategory,
                  TagTypeBuilder<KXStageCategory>("KXStageCategory", DataRow::StaticType())
                      .CategoryTag("StageCategory")
                      .Map("Datas", &KXStageCategory::Datas)
                      .RowList("GlobalGenList", &KXStageCategory::GlobalGenList)
                      .Field(P::Int, "CurrStageDataVersion", &KXStageCategory::CurrStageDataVersion)
                      .RowList("SaveStageVersionInfoList", &KXStageCategory::SaveStageVersionInfoList))

std::string KXStageCategory::StageFilePath(uint32_t stageMapUID) {
    // Builds the name without the extension; callers add ms_Ext themselves where they need it.
    // Stage 12 gives the folder in ms_FilePath followed by "Stage_12".
    return std::string(ms_FilePath) + ms_FileName + std::to_string(stageMapUID);
}

KXStageData* KXStageCategory::GetStageByUID(uint32_t stageMapUID) {
    if (KXStageData* stage = Datas.Find(stageMapUID)) {
        return stage;
    }
    std::unique_ptr<KXStageData> stage = LoadStageDataRuntime(stageMapUID);
    if (!stage) {
        return nullptr;
    }
    // The raw pointer has to be taken before the move, because the unique_ptr is empty afterwards.
    KXStageData* result = stage.get();
    // The stage is stored under the requested id, not under the UID read from the file. Since this
    // comes after a complete load, a failed load or an exception leaves Datas unchanged and the
    // next request tries again.
    Datas.Insert(stageMapUID, std::move(stage));
    return result;
}

std::unique_ptr<KXStageData> KXStageCategory::LoadStageDataRuntime(uint32_t stageMapUID) const {
    // Without a published loader there is nothing to read from, and a text load holds every stage in
    // Datas already: either way the id names no stage, never an empty one that would play.
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    if (loader == nullptr || loader->LoadType() != BuildMode::Release) {
        return nullptr;
    }
    auto stage = std::make_unique<KXStageData>();
    std::string path = StageFilePath(stageMapUID);
    // The name without an extension is tried first, then the one with ms_Ext. Files from
    // SaveBinaryStageDataAll carry the extension, so the second attempt finds them.
    auto bytes = loader->Source().Read(path);
    if (!bytes) {
        path += ms_Ext;
        bytes = loader->Source().Read(path);
    }
    if (!bytes) {
        return nullptr;
    }
    // By now path is the name that was really read, with the extension if the second attempt
    // succeeded, so the reader is given the right file name.
    ByteReader reader(*bytes, path);
    TagBinaryReader binary;
    // The table is set before anything is read, as its counterpart in SaveBinaryStageDataAll is
    // set on the writer before the first record.
    binary.SetStringTable(loader->GetStringTable());
    // The header and the object are read from the same reader in turn, so the header has to be
    // taken first for the object to start at the right place.
    binary.ReadObjectHeader(reader);
    binary.ReadObject(reader, *stage);
    return stage;
}

KXStageVersionInfo* KXStageCategory::GetSaveVersionInfo(int32_t version) const {
    // Returns the first entry with this version, so a repeated version further down the list is
    // not seen. An unknown version gives null.
    for (const auto& info : SaveStageVersionInfoList) {
        if (info->Version == version) {
            return info.get();
        }
    }
    return nullptr;
}

bool KXStageCategory::SaveBinaryStageDataAll(ITableFileSink& sink) {
    TagBinaryWriter writer;
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    // A loader is optional here, unlike in LoadStageDataRuntime: without one the writer is given a
    // null string table and the save still goes on.
    writer.SetStringTable(loader != nullptr ? loader->GetStringTable() : nullptr);
    for (const auto& [uid, stage] : Datas) {
        // A fresh buffer for each stage keeps the bytes of one stage out of the file of the next.
        ByteWriter bytes;
        writer.WriteRecordFile(*stage, bytes);
        // The first failed write ends the loop. Stages written before it have already gone to the
        // sink, and Datas is still full, so the whole save can be called again.
        if (!sink.Write(StageFilePath(uid) + ms_Ext, bytes.Bytes())) {
            return false;
        }
    }
    // Destroys the stages, so pointers obtained earlier from GetStageByUID must not be used after
    // a successful save. A later request for a stage has to load it from its file again.
    Datas.Clear();
    return true;
}

}  // namespace kx
