/*
 * Tests the loader from start to end: the text fixture is converted to binary in memory, and the
 * tests load that set whole, step by step, damaged, or through the resource system. A binary load
 * reads the root and string file first, then one category per call, and publishes the categories
 * only when it finishes; texts are served from the first step on. Loader, categories and text
 * source are reached through process-wide singletons, so each test must leave them cleared. Stages
 * and tutorial steps live in files of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/Resources.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/text/TextLookup.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/ByteReader.h"
#include "tables/TableFileStore.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagDataLoader.h"
#include "tables/TagTextWriter.h"
#include "tables/records/AIRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/StageCategory.h"
#include "tables/records/TutorialRecords.h"
#include "tests/tables/MemoryTableFiles.h"

namespace kx {
namespace {

// The small fixture set beside this test converted to binary in memory.
class TagDataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture is found through this environment variable, so the tests fail at once when
        // it is not set.
        const char* source = std::getenv("KX_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        data = std::make_unique<TableFileStore>(std::string(source) + "/tests/tables/fixture");
        TagDataLoader text(*data);
        // Published for the time of loading and saving only. The loader is a local, so the pointer
        // is withdrawn again before SetUp ends.
        SingletonHelper<TagDataLoader>::SetInstance(&text);
        ASSERT_NE(text.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << text.LastError();
        for (int32_t i = 0; i < text.Root()->GetCategoryCount(); ++i) {
            DataCategory* category = text.Root()->GetCategoryAt(i);
            // Stages are read one by one on demand after a binary load, so this category's text is
            // left out of the comparison.
            if (category->Name != "StageCategory") {
                textForms[category->Name] = TagTextWriter().CategoryToText(*text.Root(), *category);
            }
        }
        ASSERT_TRUE(text.SaveAllBinary(TagDataLoader::BinaryRootPath, files));
        SingletonHelper<TagDataLoader>::SetInstance(nullptr);
    }
    // Tests publish loaders that are locals of their own bodies, so the pointer must not last into
    // the next test. It also clears what SetUp left when one of its ASSERTs returned early.
    void TearDown() override { SingletonHelper<TagDataLoader>::SetInstance(nullptr); }

    std::unique_ptr<TableFileStore> data;
    test::MemoryTableFiles files;
    std::map<std::string, std::string> textForms;
};

// Used to build keys for the in-memory map directly, so it must match the normalised form of the
// loader's paths, spelling included.
const std::string kBinary = "Exteral Resources/Tag/Binary/";

// Puts each tutorial's steps back into its row from the tutorial's own file, as the game does when it
// first runs the tutorial.
void ReadStepFilesBack(TagDataLoader& loader, test::MemoryTableFiles& files) {
    auto* tutorials = dynamic_cast<KXTutorialCategory*>(loader.GetCategory("TutorialCategory"));
    // A failed ASSERT in this helper returns from the helper only. The calling test is marked as
    // failed but carries on.
    ASSERT_NE(tutorials, nullptr);
    for (const auto& row : tutorials->Datas) {
        ASSERT_TRUE(row->SequenceDataList.empty())
            << "tutorial " << row->UID << " keeps its steps in the table";
        const std::string path = KXTutorialData::BinaryFilePath(row->UID) + KXTutorialData::ms_Ext;
        auto bytes = files.Read(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        ByteReader reader(*bytes, path);
        TagBinaryReader binary;
        // Set before the read, because translated texts are filled in while the object is being
        // read.
        binary.SetStringTable(loader.GetStringTable());
        // A step file starts with an object header, which ReadObject does not take. It has to be
        // consumed first or the fields would be read from the wrong place.
        binary.ReadObjectHeader(reader);
        // Reads into a separate row and moves only the steps over, so the other fields keep what
        // the table itself gave and the comparison still tests them.
        KXTutorialData fresh;
        binary.ReadObject(reader, fresh);
        row->SequenceDataList = std::move(fresh.SequenceDataList);
    }
}

TEST_F(TagDataLoaderTest, BinaryLoadRoundTripsEveryCategory) {
    TagDataLoader loader(files);
    SingletonHelper<TagDataLoader>::SetInstance(&loader);
    ASSERT_TRUE(loader.LoadBinaryRoot(TagDataLoader::BinaryRootPath, LanguageType::ENG, false, 0));
    // The root is loaded, but no category is published before FinishBinaryLoad.
    EXPECT_EQ(SingletonHelper<KXItemCategory>::Instance(), nullptr);
    // Starts at 1 to count the last call, the one that returns false. 17 calls return true, which
    // makes 18 in all.
    int steps = 1;
    while (loader.LoadNextBinaryCategory()) {
        ++steps;
    }
    EXPECT_EQ(steps, 18);
    ASSERT_TRUE(loader.FinishBinaryLoad()) << loader.LastError();
    EXPECT_EQ(loader.LoadedCategoryCount, 19);
    // Must run before the comparison: the text forms were taken with the steps in place, while the
    // binary table rows arrive without them.
    ReadStepFilesBack(loader, files);
    for (const auto& [name, text] : textForms) {
        DataCategory* category = loader.GetCategory(name);
        ASSERT_NE(category, nullptr) << name;
        EXPECT_EQ(TagTextWriter().CategoryToText(*loader.Root(), *category), text) << name;
    }
    KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetItemByUID(TagUID::Pack(1, 10))->Name, "Gold");
    EXPECT_EQ(items->BuildingItemList.size(), 2u);
}

TEST_F(TagDataLoaderTest, WritingTheTablesReplacesEveryTutorialStepFile) {
    const std::string stale = kBinary + "Tutorial/Tutorial_999.bytes";
    const std::string elsewhere = kBinary + "Stage/Keep.bytes";
    // SetUp has already written the full set. The two added files show how far a second save
    // cleans up: the tutorial folder is emptied first, and a foreign file in the stage folder
    // stays.
    files.Files[stale] = {1, 2, 3};
    files.Files[elsewhere] = {1, 2, 3};
    TagDataLoader text(*data);
    SingletonHelper<TagDataLoader>::SetInstance(&text);
    ASSERT_NE(text.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << text.LastError();
    ASSERT_TRUE(text.SaveAllBinary(TagDataLoader::BinaryRootPath, files));
    EXPECT_EQ(files.Files.count(stale), 0u) << "a tutorial no longer in the table leaves no file";
    EXPECT_EQ(files.Files.count(elsewhere), 1u);
    auto* tutorials = dynamic_cast<KXTutorialCategory*>(text.GetCategory("TutorialCategory"));
    ASSERT_NE(tutorials, nullptr);
    // Without this the loop below would pass on an empty table.
    ASSERT_FALSE(tutorials->Datas.empty());
    for (const auto& row : tutorials->Datas) {
        // The extension is spelt out here instead of taken from ms_Ext, so a change of that
        // constant shows up as a failure.
        EXPECT_EQ(files.Files.count(KXTutorialData::BinaryFilePath(row->UID) + ".bytes"), 1u) << row->UID;
    }
}

TEST_F(TagDataLoaderTest, StagesLoadOnDemandOnce) {
    TagDataLoader loader(files);
    SingletonHelper<TagDataLoader>::SetInstance(&loader);
    ASSERT_NE(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    KXStageCategory* stages = SingletonHelper<KXStageCategory>::Instance();
    ASSERT_NE(stages, nullptr);
    uint32_t id = TagUID::Pack(1, 60);
    KXStageData* first = stages->GetStageByUID(id);
    ASSERT_NE(first, nullptr);
    // The same pointer and a read count of 1 show that the second lookup was answered from the
    // cache.
    EXPECT_EQ(stages->GetStageByUID(id), first);
    EXPECT_EQ(files.Reads[kBinary + "Stage/Stage_" + std::to_string(id) + ".bytes"], 1);
    ASSERT_NE(first->LayerData, nullptr);
    EXPECT_EQ(first->LayerData->BlockList.size(), 8u);  // the Empty block is pruned by the tool

    EXPECT_EQ(stages->GetStageByUID(12345), nullptr);
    EXPECT_EQ(stages->GetStageByUID(12345), nullptr);
    // A missing stage is not remembered: each lookup tries the file again, and the in-memory
    // source counts failed reads too.
    EXPECT_EQ(files.Reads[kBinary + "Stage/Stage_12345.bytes"], 2);
}

TEST_F(TagDataLoaderTest, MissingOrDamagedFilesFailWithoutPublishing) {
    struct Case {
        std::string file;
        bool remove;
        std::string message;
    };
    // Two files are removed and two are cut to half their size. A missing file must be named in
    // the error, and a damaged one must also give the byte position.
    for (const Case& c : {Case{kBinary + "TagRoot_FieldCategory", true, "TagRoot_FieldCategory"},
                          Case{kBinary + "TagRoot_S", true, "TagRoot_S"},
                          Case{kBinary + "TagRoot_ItemCategory", false, "TagRoot_ItemCategory: at byte"},
                          Case{kBinary + "TagRoot", false, "TagRoot: at byte"}}) {
        // A fresh copy for each case, so the damage does not add up.
        test::MemoryTableFiles broken = files;
        if (c.remove) {
            broken.Files.erase(c.file);
        } else {
            broken.Files[c.file].resize(broken.Files[c.file].size() / 2);
        }
        TagDataLoader loader(broken);
        EXPECT_EQ(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr)
            << c.file;
        EXPECT_NE(loader.LastError().find(c.message), std::string::npos) << loader.LastError();
        EXPECT_FALSE(loader.IsLoaded());
        // The skill table's own file is intact in all four cases, yet it must not appear either: a
        // load publishes everything or nothing.
        EXPECT_EQ(SingletonHelper<KXSkillCategory>::Instance(), nullptr);
        EXPECT_EQ(loader.GetStringTable(), nullptr);
    }
}

TEST_F(TagDataLoaderTest, ACategoryThatFailsMidLoadStopsServingTexts) {
    test::MemoryTableFiles broken = files;
    broken.Files[kBinary + "TagRoot_ItemCategory"].resize(
        broken.Files[kBinary + "TagRoot_ItemCategory"].size() / 2);
    TagDataLoader loader(broken);
    ASSERT_TRUE(loader.LoadBinaryRoot(TagDataLoader::BinaryRootPath, LanguageType::ENG, false, 0));
    // Texts are already served at this point, before the damaged category is reached. That is the
    // state the failure has to undo.
    EXPECT_EQ(TextLookup::GetText(257), "Gold");
    // The loop ends on false both after the last category and on a failure. Only FinishBinaryLoad
    // tells the two apart.
    while (loader.LoadNextBinaryCategory()) {
    }
    EXPECT_FALSE(loader.FinishBinaryLoad());
    EXPECT_EQ(TextLookup::GetText(257), std::nullopt);
    EXPECT_EQ(SingletonHelper<ITranslationSource>::Instance(), nullptr);
}

TEST_F(TagDataLoaderTest, StageLookupWithoutAPublishedBinaryLoaderAnswersNone) {
    TagDataLoader loader(files);
    ASSERT_NE(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    KXStageCategory* stages = SingletonHelper<KXStageCategory>::Instance();
    ASSERT_NE(stages, nullptr);
    const uint32_t id = TagUID::Pack(1, 60);
    // Loading publishes the categories but not the loader itself. The stage category finds its
    // loader through the singleton, so without one it has no file source and must answer null.
    EXPECT_EQ(stages->GetStageByUID(id), nullptr) << "no loader published: no empty stage either";
    EXPECT_EQ(stages->Datas.Find(id), nullptr) << "and nothing cached";
    SingletonHelper<TagDataLoader>::SetInstance(&loader);
    // The same id succeeds once the loader is published, which it could not if the earlier miss
    // had been cached.
    EXPECT_NE(stages->GetStageByUID(id), nullptr);
}

TEST_F(TagDataLoaderTest, CategoryNameCannotLeaveTheTableFolder) {
    TagRootData root("TagRoot");
    auto ai = std::make_unique<KXAICategory>();
    // The category name is read from the root file and becomes part of the name of that category's
    // file. A name that climbs out of the folder has to fail the load and show up in the error.
    ai->Name = "../../escape";
    root.AddCategory(std::move(ai), false);
    ByteWriter writer;
    TagBinaryWriter().WriteRoot(root, writer);
    // Replaces only the root; the other files of the set stay as SetUp wrote them.
    files.Files[kBinary + "TagRoot"] = writer.Bytes();
    TagDataLoader loader(files);
    EXPECT_EQ(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    EXPECT_NE(loader.LastError().find("escape"), std::string::npos);
}

TEST_F(TagDataLoaderTest, LanguageChangeRefillsTranslationsInPlace) {
    TagDataLoader loader(files);
    ASSERT_NE(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    ASSERT_NE(loader.ReloadBinaryStringTable(LanguageType::KOR, false, 0), nullptr);
    // The reload keeps the category object and changes the texts inside its rows, so pointers held
    // elsewhere stay valid across a language change.
    EXPECT_EQ(SingletonHelper<KXItemCategory>::Instance(), items);
    EXPECT_EQ(items->GetItemByUID(TagUID::Pack(1, 10))->Name, "골드");
    loader.Release();
    EXPECT_EQ(loader.GetStringTable(), nullptr);
    EXPECT_EQ(SingletonHelper<KXItemCategory>::Instance(), nullptr);
}

TEST_F(TagDataLoaderTest, ServesTextLookupFromTheStringFileUntilReleaseOrFailure) {
    auto loader = std::make_unique<TagDataLoader>(files);
    EXPECT_EQ(TextLookup::GetText(257), std::nullopt);
    ASSERT_TRUE(loader->LoadBinaryRoot(TagDataLoader::BinaryRootPath, LanguageType::ENG, false, 0));
    // Boot labels refresh while the categories load one per frame.
    EXPECT_EQ(TextLookup::GetText(257), "Gold");
    EXPECT_EQ(SingletonHelper<KXItemCategory>::Instance(), nullptr);
    while (loader->LoadNextBinaryCategory()) {
    }
    ASSERT_TRUE(loader->FinishBinaryLoad());
    EXPECT_EQ(SingletonHelper<ITranslationSource>::Instance(), loader.get());
    // Id 0 gives an empty text, while an id that is not in the table gives the placeholder.
    // std::nullopt is kept for the case that no source is published.
    EXPECT_EQ(TextLookup::GetText(0), "");
    EXPECT_EQ(TextLookup::GetText(257), "Gold");
    EXPECT_EQ(TextLookup::GetText(TagUID::Pack(1, 99999)), "[EmptyString]");
    ASSERT_NE(loader->ReloadBinaryStringTable(LanguageType::JPN, false, 0), nullptr);
    // The same id under Japanese gives the placeholder followed by the id, unlike the bare
    // placeholder of an unknown id.
    EXPECT_EQ(TextLookup::GetText(257), "[EmptyString] 257");

    loader->Release();
    EXPECT_EQ(TextLookup::GetText(257), std::nullopt);
    // The same loader object can load again after Release.
    ASSERT_NE(loader->LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    // Another loader failing leaves the published one in place; the published one going clears it.
    test::MemoryTableFiles empty;
    TagDataLoader other(empty);
    EXPECT_EQ(other.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    EXPECT_EQ(SingletonHelper<ITranslationSource>::Instance(), loader.get());
    // Destroying the loader must withdraw what it published, or the singletons would point at
    // freed objects.
    loader.reset();
    EXPECT_EQ(SingletonHelper<ITranslationSource>::Instance(), nullptr);
    EXPECT_EQ(SingletonHelper<KXItemCategory>::Instance(), nullptr);
}

// Both forms read from an asset folder through the resource loader, as the game reads them.
class TagDataLoaderResourcesTest : public TagDataLoaderTest {
protected:
    void SetUp() override {
        // Runs first because it fills `files` and `data`, which are copied to disk below.
        TagDataLoaderTest::SetUp();
        // The process id keeps test processes running side by side apart. Removing the folder
        // first drops leftovers of an earlier process with the same id.
        assets = std::filesystem::temp_directory_path() / ("kx-tables-assets-" + std::to_string(getpid()));
        std::filesystem::remove_all(assets);
        TableFileStore store(assets);
        for (const auto& [path, bytes] : files.Files) {
            ASSERT_TRUE(store.Write(path, bytes));
        }
        // The text fixture goes under the folder of TextRootPath, so one asset root serves both
        // the binary and the text load.
        const TablePath textRoot = TablePath::Split(TagDataLoader::TextRootPath);
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(std::getenv("KX_SOURCE_DIR")) / "tests/tables/fixture")) {
            std::string name = entry.path().filename().string();
            ASSERT_TRUE(store.Write(textRoot.Join(name), *data->Read(name)));
        }
        // The roots are set before the resource loader starts, and the table loader is created
        // last. Create also publishes it, which the stage lookup needs.
        engine::Resources::SetRoots({assets});
        ResourceLoader::Init();
        SingletonHelper<TagDataLoader>::Create();
    }
    void TearDown() override {
        // Null when SetUp returned before Create. Release runs while the resource roots are still
        // set, and the folder is deleted last. Destroy also does the clearing that the base
        // TearDown would do, so that one is not called.
        if (TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance()) {
            loader->Release();
        }
        SingletonHelper<TagDataLoader>::Destroy();
        engine::Resources::Reset();
        std::filesystem::remove_all(assets);
    }

    std::filesystem::path assets;
};

TEST_F(TagDataLoaderResourcesTest, LoadsTheBinarySetAndItsStages) {
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr)
        << loader->LastError();
    EXPECT_EQ(TextLookup::GetText(257), "Gold");
    ASSERT_NE(SingletonHelper<KXStageCategory>::Instance(), nullptr);
    // Works without a SetInstance call, because the fixture's loader is already the published one.
    EXPECT_NE(SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(TagUID::Pack(1, 60)), nullptr);
}

TEST_F(TagDataLoaderResourcesTest, LoadsTheTextSet) {
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    ASSERT_NE(loader->LoadTextAll(LanguageType::KOR, false, 0), nullptr) << loader->LastError();
    EXPECT_EQ(TextLookup::GetText(257), "골드");
    EXPECT_EQ(loader->Root()->GetCategoryCount(), 18);
}

TEST_F(TagDataLoaderResourcesTest, MissingCategoryFileIsReportedByName) {
    // Deleted on disk after SetUp, so the failure has to come back through the resource loader and
    // still carry the file's name.
    std::filesystem::remove(assets / "Exteral Resources/Tag/Binary/TagRoot_SoundCategory");
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    EXPECT_EQ(loader->LoadBinaryAllSync(TagDataLoader::BinaryRootPath, LanguageType::ENG), nullptr);
    EXPECT_NE(loader->LastError().find("TagRoot_SoundCategory"), std::string::npos) << loader->LastError();
    // The failed load also withdraws the texts it had begun to serve.
    EXPECT_EQ(TextLookup::GetText(257), std::nullopt);
}

TEST(TableFileStoreTest, RefusesPathsOutsideTheRoot) {
    TableFileStore store("/tmp/kx-tables-root");
    // Covers climbing above the root, directly or after entering a folder, absolute paths and a
    // drive prefix. Backslashes count as separators, so "a\..\..\x" is refused just like
    // "a/../../x".
    for (const char* path : {"../x", "a/../../x", "/etc/passwd", "a\\..\\..\\x", "C:/x"}) {
        EXPECT_FALSE(store.Resolve(path).has_value()) << path;
    }
    // Backslashes alone are no reason to refuse a path that stays below the root.
    EXPECT_TRUE(store.Resolve("Exteral Resources\\Tag\\Binary\\TagRoot_S").has_value());
}

}  // namespace
}  // namespace kx
