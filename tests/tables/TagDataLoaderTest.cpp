#include <gtest/gtest.h>

#include <cstdlib>

#include "tables/TableFileStore.h"
#include "tables/TableSingleton.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagDataLoader.h"
#include "tables/TagTextWriter.h"
#include "tables/records/AIRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/StageCategory.h"
#include "tests/tables/MemoryTableFiles.h"

namespace kx {
namespace {

// The fixture set in data/ converted to binary in memory.
class TagDataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("KX_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        data = std::make_unique<TableFileStore>(std::string(source) + "/data");
        TagDataLoader text(*data);
        TagDataLoader::SetInstance(&text);
        ASSERT_NE(text.LoadText("TagRoot.txt", TableLanguage::ENG, true, 0), nullptr) << text.LastError();
        for (int32_t i = 0; i < text.Root()->GetCategoryCount(); ++i) {
            DataCategory* category = text.Root()->GetCategoryAt(i);
            if (category->Name != "StageCategory") {
                textForms[category->Name] = TagTextWriter().CategoryToText(*text.Root(), *category);
            }
        }
        ASSERT_TRUE(text.SaveAllBinary(TagDataLoader::BinaryRootPath, files));
        TagDataLoader::SetInstance(nullptr);
    }
    void TearDown() override { TagDataLoader::SetInstance(nullptr); }

    std::unique_ptr<TableFileStore> data;
    test::MemoryTableFiles files;
    std::map<std::string, std::string> textForms;
};

const std::string kBinary = "Exteral Resources/Tag/Binary/";

TEST_F(TagDataLoaderTest, BinaryLoadRoundTripsEveryCategory) {
    TagDataLoader loader(files);
    TagDataLoader::SetInstance(&loader);
    ASSERT_TRUE(loader.LoadBinaryRoot(TagDataLoader::BinaryRootPath, TableLanguage::ENG, false, 0));
    EXPECT_EQ(TableSingleton<KXItemCategory>::Instance(), nullptr);
    int steps = 1;
    while (loader.LoadNextBinaryCategory()) {
        ++steps;
    }
    EXPECT_EQ(steps, 18);
    ASSERT_TRUE(loader.FinishBinaryLoad()) << loader.LastError();
    EXPECT_EQ(loader.LoadedCategoryCount, 19);
    for (const auto& [name, text] : textForms) {
        DataCategory* category = loader.GetCategory(name);
        ASSERT_NE(category, nullptr) << name;
        EXPECT_EQ(TagTextWriter().CategoryToText(*loader.Root(), *category), text) << name;
    }
    KXItemCategory* items = TableSingleton<KXItemCategory>::Instance();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetItemByUID(TagUID::Pack(1, 10))->Name, "Gold");
    EXPECT_EQ(items->BuildingItemList.size(), 2u);
}

TEST_F(TagDataLoaderTest, StagesLoadOnDemandOnce) {
    TagDataLoader loader(files);
    TagDataLoader::SetInstance(&loader);
    ASSERT_NE(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, TableLanguage::ENG), nullptr);
    KXStageCategory* stages = TableSingleton<KXStageCategory>::Instance();
    ASSERT_NE(stages, nullptr);
    uint32_t id = TagUID::Pack(1, 60);
    KXStageData* first = stages->GetStageByUID(id);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(stages->GetStageByUID(id), first);
    EXPECT_EQ(files.Reads[kBinary + "Stage/Stage_" + std::to_string(id) + ".bytes"], 1);
    ASSERT_NE(first->LayerData, nullptr);
    EXPECT_EQ(first->LayerData->BlockList.size(), 8u);  // the Empty block is pruned by the tool

    EXPECT_EQ(stages->GetStageByUID(12345), nullptr);
    EXPECT_EQ(stages->GetStageByUID(12345), nullptr);
    EXPECT_EQ(files.Reads[kBinary + "Stage/Stage_12345.bytes"], 2);
}

TEST_F(TagDataLoaderTest, MissingOrDamagedFilesFailWithoutPublishing) {
    struct Case {
        std::string file;
        bool remove;
        std::string message;
    };
    for (const Case& c : {Case{kBinary + "TagRoot_FieldCategory", true, "TagRoot_FieldCategory"},
                          Case{kBinary + "TagRoot_S", true, "TagRoot_S"},
                          Case{kBinary + "TagRoot_ItemCategory", false, "TagRoot_ItemCategory: at byte"},
                          Case{kBinary + "TagRoot", false, "TagRoot: at byte"}}) {
        test::MemoryTableFiles broken = files;
        if (c.remove) {
            broken.Files.erase(c.file);
        } else {
            broken.Files[c.file].resize(broken.Files[c.file].size() / 2);
        }
        TagDataLoader loader(broken);
        EXPECT_EQ(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, TableLanguage::ENG), nullptr)
            << c.file;
        EXPECT_NE(loader.LastError().find(c.message), std::string::npos) << loader.LastError();
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_EQ(TableSingleton<KXSkillCategory>::Instance(), nullptr);
        EXPECT_EQ(loader.GetStringTable(), nullptr);
    }
}

TEST_F(TagDataLoaderTest, CategoryNameCannotLeaveTheTableFolder) {
    TagRootData root("TagRoot");
    auto ai = std::make_unique<KXAICategory>();
    ai->Name = "../../escape";
    root.AddCategory(std::move(ai), false);
    ByteWriter writer;
    TagBinaryWriter().WriteRoot(root, writer);
    files.Files[kBinary + "TagRoot"] = writer.Bytes();
    TagDataLoader loader(files);
    EXPECT_EQ(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, TableLanguage::ENG), nullptr);
    EXPECT_NE(loader.LastError().find("escape"), std::string::npos);
}

TEST_F(TagDataLoaderTest, LanguageChangeRefillsTranslationsInPlace) {
    TagDataLoader loader(files);
    ASSERT_NE(loader.LoadBinaryAllSync(TagDataLoader::BinaryRootPath, TableLanguage::ENG), nullptr);
    KXItemCategory* items = TableSingleton<KXItemCategory>::Instance();
    ASSERT_NE(loader.ReloadBinaryStringTable(TableLanguage::KOR, false, 0), nullptr);
    EXPECT_EQ(TableSingleton<KXItemCategory>::Instance(), items);
    EXPECT_EQ(items->GetItemByUID(TagUID::Pack(1, 10))->Name, "골드");
    loader.Release();
    EXPECT_EQ(loader.GetStringTable(), nullptr);
    EXPECT_EQ(TableSingleton<KXItemCategory>::Instance(), nullptr);
}

TEST(TableFileStoreTest, RefusesPathsOutsideTheRoot) {
    TableFileStore store("/tmp/kx-tables-root");
    for (const char* path : {"../x", "a/../../x", "/etc/passwd", "a\\..\\..\\x", "C:/x"}) {
        EXPECT_FALSE(store.Resolve(path).has_value()) << path;
    }
    EXPECT_TRUE(store.Resolve("Exteral Resources\\Tag\\Binary\\TagRoot_S").has_value());
}

}  // namespace
}  // namespace kx
