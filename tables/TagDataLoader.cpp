/*
 * Loads a table set from binary or text files, hands its categories out through singletons and
 * writes the set back. Both load paths release the old set, read the root, the string file and one
 * file per category, and meet in Publish, which registers the singletons before the caches that
 * read them are built. A binary load runs in steps, root, categories, finish, and keeps its
 * progress in members; a text load is one call. Load errors go through Fail, which drops the set,
 * while a string table reload only records its error and keeps the categories.
 */
#include "tables/TagDataLoader.h"

#include <stdexcept>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/ResourceTableSource.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagFormatError.h"
#include "tables/TagTextReader.h"
#include "tables/TagTextWriter.h"
#include "tables/TagTypeRegistration.h"
#include "tables/TagUID.h"
#include "tables/records/AIRecords.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/LoadingRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/SoundRecords.h"
#include "tables/records/SoundTable.h"
#include "tables/records/StageCategory.h"
#include "tables/records/TutorialRecords.h"

namespace kx {
namespace {

// A category that is absent or of another class than T makes the cast yield null, so the singleton
// is then set to none. The pointer leads into the set held by m_Root and must be withdrawn before
// that set goes.
template <class T>
void PublishAs(TagDataLoader& loader, const char* name) {
    SingletonHelper<T>::SetInstance(dynamic_cast<T*>(loader.GetCategory(name)));
}

std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// m_OwnedSource is declared before m_Source and so is initialised first; swapping the two members
// would take the pointer from a source not yet made.
TagDataLoader::TagDataLoader()
    : m_OwnedSource(std::make_unique<ResourceTableSource>()), m_Source(m_OwnedSource.get()) {
    TagTypeRegistration::Initialize();
}

// The source is borrowed, not owned, so it must outlive every load and reload made through this
// loader.
TagDataLoader::TagDataLoader(ITableFileSource& source) : m_Source(&source) {
    TagTypeRegistration::Initialize();
}

TagDataLoader::~TagDataLoader() {
    if (m_Published) {
        UnregisterCategorySingletons();
    }
}

// Discards a half-read or freshly published set and returns false, so that callers can fail in one
// statement. The root path stays, as do the highest indexes.
bool TagDataLoader::Fail(const std::string& error) {
    m_LastError = error;
    m_Reader.reset();
    m_Root.reset();
    m_Published = false;
    UnregisterCategorySingletons();
    return false;
}

// On a missing file Fail has already dropped m_Root and m_Reader, so a caller must return at once
// and not touch either.
std::optional<std::vector<uint8_t>> TagDataLoader::ReadFile(const std::string& path, bool root) {
    auto bytes = root ? m_Source->ReadRoot(path) : m_Source->Read(path);
    if (!bytes) {
        Fail(path + ": the table file is missing");
    }
    return bytes;
}

bool TagDataLoader::LoadBinaryRoot(const std::string& rootPath, LanguageType language, bool,
                                   uint8_t categoryByte) {
    // Old categories and their singletons go before anything new is read, so a failed load leaves
    // no set at all rather than the previous one.
    Release();
    m_LastError.clear();
    m_LoadType = BuildMode::Release;
    m_RootPath = rootPath;
    m_Reader = std::make_unique<TagBinaryReader>();
    m_BinaryPath = TablePath::Split(rootPath);
    const TablePath& path = m_BinaryPath;
    try {
        auto rootBytes = ReadFile(rootPath, true);
        if (!rootBytes) {
            return false;
        }
        ByteReader rootReader(*rootBytes, rootPath);
        // The root comes first because it supplies both the category names and the string table
        // that the string file is read into.
        m_Root = m_Reader->ReadRoot(rootReader, language, categoryByte);
        // The names come from the file and are about to become file paths, so all of them are
        // checked before the first category is opened.
        for (const std::string& name : m_Root->CategoryNames()) {
            path.CheckCategoryName(name);
        }
        const std::string stringFile = path.StringFile();
        auto stringBytes = ReadFile(stringFile);
        if (!stringBytes) {
            return false;
        }
        ByteReader stringReader(*stringBytes, stringFile);
        m_Reader->ReadStringFile(*m_Root->StringTable(), stringReader);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Labels refreshed while the categories are still loading already find their texts; a failure or
    // Release stops serving them.
    SingletonHelper<ITranslationSource>::SetInstance(this);
    LoadedCategoryCount = 0;
    // Release leaves this position alone, so it is reset here; otherwise a second load would begin
    // where the last one stopped.
    m_NextCategory = 0;
    return true;
}

// The answer says whether another step is due, not whether this one worked: with three categories
// the calls return true, true, false. A failure is false too, and FinishBinaryLoad tells the two
// apart.
bool TagDataLoader::LoadNextBinaryCategory() {
    if (!m_Root || !m_Reader || m_NextCategory >= m_Root->CategoryNames().size()) {
        return false;
    }
    try {
        std::string file = m_BinaryPath.CategoryFile(m_Root->CategoryNames()[m_NextCategory]);
        auto bytes = ReadFile(file);
        if (!bytes) {
            return false;
        }
        // The name moves into the reader, so the error below takes it from there and not from the
        // emptied local.
        ByteReader reader(*bytes, std::move(file));
        std::unique_ptr<DataCategory> category = m_Reader->ReadCategory(reader);
        if (!category) {
            return Fail(reader.FileName() + ": at byte 0: expected a registered category type");
        }
        m_Root->AddCategory(std::move(category), false);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // The position advances only once the category is in the root, which lets the finishing step
    // compare it with the number of names.
    ++m_NextCategory;
    ++LoadedCategoryCount;
    return m_NextCategory < m_Root->CategoryNames().size();
}

// The reader is needed only while categories are read, so it is dropped whatever the outcome.
// Finishing early is a failure that discards the set: two categories read out of three publishes
// nothing.
bool TagDataLoader::FinishBinaryLoad() {
    m_Reader.reset();
    if (!m_Root || !m_LastError.empty()) {
        return false;
    }
    if (m_NextCategory < m_Root->CategoryNames().size()) {
        return Fail(m_RootPath + ": not every category was read");
    }
    return Publish();
}

// The singletons are registered first because the caches are built from them. The published flag
// is set before the caches too, since a failure there goes through Fail, which clears it again.
bool TagDataLoader::Publish() {
    RegisterCategorySingletons();
    m_Published = true;
    if (!BuildDerivedCaches()) {
        return false;
    }
    // Success sets the fixed total, however many categories the root listed, so a progress display
    // ends at its full count.
    LoadedCategoryCount = TotalCategoryCount;
    return true;
}

TagRootData* TagDataLoader::LoadBinaryAllSync(const std::string& rootPath, LanguageType language) {
    if (!LoadBinaryRoot(rootPath, language, false, 0)) {
        return nullptr;
    }
    // The loop ends on failure as well as on completion; FinishBinaryLoad decides which it was.
    while (LoadNextBinaryCategory()) {
    }
    return FinishBinaryLoad() ? m_Root.get() : nullptr;
}

TagRootData* TagDataLoader::LoadTextAll(LanguageType language, bool editing, uint8_t categoryByte) {
    LoadedCategoryCount = TotalCategoryCount;
    return LoadText(TextRootPath, language, editing, categoryByte);
}

TagRootData* TagDataLoader::LoadText(const std::string& rootPath, LanguageType language, bool editing,
                                     uint8_t categoryByte) {
    Release();
    m_LastError.clear();
    m_LoadType = BuildMode::Debug;
    m_RootPath = rootPath;
    TablePath path = TablePath::Split(rootPath);
    TagTextReader reader;
    try {
        auto rootBytes = ReadFile(rootPath, true);
        if (!rootBytes) {
            return nullptr;
        }
        // The new root stays local until every category is in it, so an error on the way destroys
        // it and m_Root never holds a partial set.
        std::unique_ptr<TagRootData> root =
            reader.ParseRoot(AsText(*rootBytes), language, editing, categoryByte, rootPath);
        if (!root) {
            Fail(rootPath + ": expected a root with its name, version and every category name");
            return nullptr;
        }
        auto stringBytes = ReadFile(path.StringFile());
        if (!stringBytes) {
            return nullptr;
        }
        if (!reader.LoadStringTableText(*root->StringTable(), AsText(*stringBytes), path.StringFile())) {
            Fail(path.StringFile() + ": expected string entries of the form id:{\"LANG\":`text` ...}");
            return nullptr;
        }
        for (const std::string& name : root->CategoryNames()) {
            std::string file = path.CategoryFile(name);
            auto bytes = ReadFile(file);
            if (!bytes) {
                return nullptr;
            }
            std::unique_ptr<DataCategory> category = reader.ReadCategory(AsText(*bytes), file);
            if (!category) {
                Fail(file + ": expected a category header naming a registered category type");
                return nullptr;
            }
            root->AddCategory(std::move(category), false);
        }
        m_Root = std::move(root);
    } catch (const std::exception& e) {
        Fail(e.what());
        return nullptr;
    }
    // Only an editing load takes over the highest indexes found in the files; they let CreateUID
    // continue above the existing rows.
    if (editing) {
        m_HighestIndexByCategoryByte = reader.GetHighestIndexPerCategory();
    }
    return Publish() ? m_Root.get() : nullptr;
}

std::optional<std::vector<uint8_t>> TagDataLoader::ReadStringFileForReload(LanguageType language,
                                                                           bool editing,
                                                                           uint8_t categoryByte) {
    if (!m_Root) {
        return std::nullopt;
    }
    const std::string file = TablePath::Split(m_RootPath).StringFile();
    // Reads the source directly because ReadFile would call Fail and drop the whole set over one
    // missing string file. The table is emptied only after the read, so a missing file leaves the
    // old texts in place.
    auto bytes = m_Source->Read(file);
    if (!bytes) {
        m_LastError = file + ": the table file is missing";
        return std::nullopt;
    }
    TagStringTable& table = *m_Root->StringTable();
    table.Release();
    table.Init(language, editing, categoryByte);
    return bytes;
}

TagRootData* TagDataLoader::ReloadBinaryStringTable(LanguageType language, bool editing,
                                                    uint8_t categoryByte) {
    LoadedCategoryCount = TotalCategoryCount;
    auto bytes = ReadStringFileForReload(language, editing, categoryByte);
    if (!bytes) {
        return nullptr;
    }
    TagStringTable& table = *m_Root->StringTable();
    const std::string path = TablePath::Split(m_RootPath).StringFile();
    try {
        ByteReader reader(*bytes, path);
        table.ReadBinary(reader);
    } catch (const std::exception& e) {
        m_LastError = e.what();
        return nullptr;
    }
    // Rows hold text members filled from the string table, so they are filled again from the newly
    // read one.
    TagBinaryReader().ResolveTranslations(*m_Root);
    return m_Root.get();
}

TagRootData* TagDataLoader::ReloadTextStringTable(LanguageType language, bool editing, uint8_t categoryByte) {
    auto bytes = ReadStringFileForReload(language, editing, categoryByte);
    if (!bytes) {
        return nullptr;
    }
    TagStringTable& table = *m_Root->StringTable();
    const std::string path = TablePath::Split(m_RootPath).StringFile();
    try {
        if (!table.ParseText(AsText(*bytes), path)) {
            m_LastError = path + ": expected string entries";
            return nullptr;
        }
    } catch (const std::exception& e) {
        m_LastError = e.what();
        return nullptr;
    }
    TagTextReader().ResolveTranslations(*m_Root);
    return m_Root.get();
}

// May be called again for the same set: it withdraws everything first, which also destroys the
// sound table built over the earlier sound category.
void TagDataLoader::RegisterCategorySingletons() {
    UnregisterCategorySingletons();
    PublishAs<KXSkillCategory>(*this, "SkillCategory");
    PublishAs<KXStageCategory>(*this, "StageCategory");
    PublishAs<KXFieldCategory>(*this, "FieldCategory");
    PublishAs<KXItemCategory>(*this, "ItemCategory");
    PublishAs<KXRewardDropCategory>(*this, "RewardDropCategory");
    PublishAs<KXRouletteCategory>(*this, "RouletteCategory");
    PublishAs<KXAICategory>(*this, "AICategory");
    PublishAs<KXShopCategory>(*this, "ShopCategory");
    PublishAs<KXContentsCommonCategory>(*this, "ContentsCommonCategory");
    PublishAs<KXIngameCommonCategory>(*this, "IngameCommonCategory");
    PublishAs<KXTutorialCategory>(*this, "TutorialCategory");
    PublishAs<KXSoundCategory>(*this, "SoundCategory");
    // The sound table is built from the sound category, so this must follow its publication.
    // Without that category ISoundTable is not set.
    if (const auto* sounds = SingletonHelper<KXSoundCategory>::Instance()) {
        m_SoundTable = std::make_unique<SoundTable>(*sounds);
        SingletonHelper<ISoundTable>::SetInstance(m_SoundTable.get());
    }
    PublishAs<KXLoadingCategory>(*this, "LoadingCategory");
    PublishAs<KXQuestCategory>(*this, "QuestCategory");
    PublishAs<KXDailyRewardCategory>(*this, "DailyRewardCategory");
    PublishAs<KXAchievementCategory>(*this, "AchievementCategory");
    PublishAs<KXFestivalCategory>(*this, "FestivalCategory");
    PublishAs<KXChestCategory>(*this, "ChestCategory");
    SingletonHelper<ITranslationSource>::SetInstance(this);
}

// The translation source and the sound table are withdrawn only if they are still this loader's
// own, so one set by another owner stays.
void TagDataLoader::UnregisterCategorySingletons() {
    if (SingletonHelper<ITranslationSource>::Instance() == this) {
        SingletonHelper<ITranslationSource>::SetInstance(nullptr);
    }
    SingletonHelper<KXFestivalCategory>::SetInstance(nullptr);
    SingletonHelper<KXAchievementCategory>::SetInstance(nullptr);
    SingletonHelper<KXDailyRewardCategory>::SetInstance(nullptr);
    SingletonHelper<KXChestCategory>::SetInstance(nullptr);
    SingletonHelper<KXQuestCategory>::SetInstance(nullptr);
    SingletonHelper<KXSkillCategory>::SetInstance(nullptr);
    SingletonHelper<KXStageCategory>::SetInstance(nullptr);
    SingletonHelper<KXFieldCategory>::SetInstance(nullptr);
    SingletonHelper<KXItemCategory>::SetInstance(nullptr);
    SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
    SingletonHelper<KXRouletteCategory>::SetInstance(nullptr);
    SingletonHelper<KXAICategory>::SetInstance(nullptr);
    SingletonHelper<KXSoundCategory>::SetInstance(nullptr);
    // The singleton must be cleared before the reset below, or it would point to a destroyed
    // table.
    if (m_SoundTable && SingletonHelper<ISoundTable>::Instance() == m_SoundTable.get()) {
        SingletonHelper<ISoundTable>::SetInstance(nullptr);
    }
    m_SoundTable.reset();
    SingletonHelper<KXShopCategory>::SetInstance(nullptr);
    SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
    SingletonHelper<KXIngameCommonCategory>::SetInstance(nullptr);
    SingletonHelper<KXTutorialCategory>::SetInstance(nullptr);
    SingletonHelper<KXLoadingCategory>::SetInstance(nullptr);
}

bool TagDataLoader::BuildDerivedCaches() {
    if (auto* items = SingletonHelper<KXItemCategory>::Instance()) {
        // Cleared first so that a second build does not list each building twice. The list holds
        // plain pointers to rows owned by Datas and is valid only as long as those rows are.
        items->BuildingItemList.clear();
        for (const auto& [uid, item] : items->Datas) {
            if (item->itemType == ItemType::Building) {
                items->BuildingItemList.push_back(item.get());
            }
        }
    }
    std::string error;
    // Derived values are optional. They are built last, with the singletons and the building list
    // in place, and an error from them fails the whole load.
    if (m_Derived != nullptr && !m_Derived->Build(*this, &error)) {
        return Fail(m_RootPath + ": " + error);
    }
    return true;
}

DataCategory* TagDataLoader::GetCategory(std::string_view name) const {
    return m_Root ? m_Root->FindCategory(name) : nullptr;
}

void TagDataLoader::Release() {
    // The singletons are withdrawn while the categories they point to still exist.
    UnregisterCategorySingletons();
    m_RootPath.clear();
    if (m_Root) {
        m_Root->Release();
    }
    m_Root.reset();
    m_HighestIndexByCategoryByte.clear();
    m_Published = false;
}

// Keeps only the stages named by a normal field or as a skill's explain stage, and changes the
// loaded set itself, not a copy. If fields name 7, 3, 7 and skills 3, 9, the wanted list is 7, 3,
// 9; with no stage 9 in the table, 7 and 3 remain.
void TagDataLoader::PruneStageSet() {
    auto* stages = dynamic_cast<KXStageCategory*>(GetCategory("StageCategory"));
    if (stages == nullptr) {
        return;
    }
    std::vector<uint32_t> wanted;
    auto want = [&](uint32_t id) {
        if (std::find(wanted.begin(), wanted.end(), id) == wanted.end()) {
            wanted.push_back(id);
        }
    };
    if (auto* fields = dynamic_cast<KXFieldCategory*>(GetCategory("FieldCategory"))) {
        if (const auto* list = fields->GetFieldList(FieldListKind::Normal)) {
            for (const auto& row : *list) {
                want(row->StageMapUID);
            }
        }
    }
    if (auto* skills = dynamic_cast<KXSkillCategory*>(GetCategory("SkillCategory"))) {
        for (const auto& [uid, skill] : skills->Datas) {
            want(skill->ExplainStageMapUID);
        }
    }
    // Placed blocks of kind None or Empty carry nothing and are dropped.
    for (const auto& [uid, stage] : stages->Datas) {
        if (stage->LayerData) {
            auto& blocks = stage->LayerData->BlockList;
            std::erase_if(blocks, [](const auto& b) {
                return b->BlockType == BlockType::None || b->BlockType == BlockType::Empty;
            });
        }
    }
    OrderedMap<uint32_t, KXStageData> kept;
    for (uint32_t id : wanted) {
        // Extract moves the row out of the old map, and an id without a stage yields nothing and
        // is skipped. Stages not extracted are destroyed when the map is replaced below.
        if (auto stage = stages->Datas.Extract(id)) {
            kept.Insert(id, std::move(stage));
        }
    }
    stages->Datas = std::move(kept);
}

// Pruning comes first so that the stage files and the table files describe the same reduced set;
// the loaded set stays reduced afterwards. The first failing step ends the save, and files written
// before it are not taken back.
bool TagDataLoader::SaveAllBinary(const std::string& rootPath, ITableFileSink& sink) {
    if (!m_Root) {
        return false;
    }
    PruneStageSet();
    if (auto* stages = dynamic_cast<KXStageCategory*>(GetCategory("StageCategory"))) {
        if (!stages->SaveBinaryStageDataAll(sink)) {
            return false;
        }
    }
    if (auto* tutorials = dynamic_cast<KXTutorialCategory*>(GetCategory("TutorialCategory"))) {
        if (!tutorials->SaveBinaryDataAll(sink, GetStringTable())) {
            return false;
        }
    }
    return TagBinaryWriter().Save(m_Root.get(), rootPath, sink);
}

bool TagDataLoader::SaveAllText(const std::string& rootPath, ITableFileSink& sink) {
    return m_Root && TagTextWriter().Save(m_Root.get(), rootPath, 0, sink);
}

bool TagDataLoader::SaveCategoryText(const std::string& name, ITableFileSink& sink) {
    DataCategory* category = GetCategory(name);
    if (category == nullptr) {
        return false;
    }
    TablePath path = TablePath::Split(m_RootPath);
    // A set loaded from BinaryRootPath has no extension, so its category text gets .txt; a set
    // loaded from TextRootPath keeps its own.
    if (path.Extension.empty()) {
        path.Extension = ".txt";
    }
    std::string text = TagTextWriter().CategoryToText(*m_Root, *category);
    return sink.Write(path.CategoryFile(name), std::vector<uint8_t>(text.begin(), text.end()));
}

// Takes ownership in either case: with nothing loaded the category is destroyed on return and the
// answer is false.
bool TagDataLoader::AddCategory(std::unique_ptr<DataCategory> category) {
    return m_Root && m_Root->AddCategory(std::move(category), true);
}

void TagDataLoader::SetText(LanguageType language, uint32_t uid, const std::string& text) {
    if (TagStringTable* table = GetStringTable()) {
        table->SetText(language, uid, text);
    }
}

// Only ever raises the mark: after 8, noting 5 leaves 8 and noting 12 makes it 12.
void TagDataLoader::NoteHighestIndex(uint8_t categoryByte, uint32_t index) {
    auto [it, added] = m_HighestIndexByCategoryByte.emplace(categoryByte, index);
    if (!added && index > it->second) {
        it->second = index;
    }
}

// Raises the mark before packing it, so each call uses up an index: with 41 noted, the next uid
// carries 42. Release clears the marks, and every load calls it, so indexes must be noted after
// loading.
uint32_t TagDataLoader::CreateUID(uint8_t categoryByte) {
    auto [it, added] = m_HighestIndexByCategoryByte.emplace(categoryByte, 1);
    ++it->second;
    return TagUID::Pack(categoryByte, it->second);
}

}  // namespace kx
