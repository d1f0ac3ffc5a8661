// Every template that a table names is one the game builds: a loading view named by the loading table
// and missing from the game would leave the loading screen without a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameComposition.h"
#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/records/LoadingRecords.h"
#include "tables/tool/SourceLineIndex.h"

namespace kx {
namespace {

// Used for the edit, for the line lookup and as the start of each reported message, so the three
// stay on the same table.
constexpr const char* kLoadingFile = "TagRoot_LoadingCategory.txt";

std::filesystem::path SourceData() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// A copy of the game's tables, in which a named template can be changed, over the game's templates.
class TemplateNamesTest : public ::testing::Test {
protected:
    // Works on a copy because Rename rewrites a table. The process id in the folder name keeps
    // test processes that run side by side apart, and the removal first clears what an earlier
    // process with the same id may have left.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("kx-template-names-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(SourceData())) {
            if (entry.path().extension() == ".txt") {
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
            }
        }
        GameComposition::Register(GameBootSettings{});
    }
    // The registrations are static and would outlast the fixture, so they are cleared here before
    // the next test registers the game again.
    void TearDown() override {
        engine::TemplateRegistry::Clear();
        engine::SceneManager::ClearRegistrations();
        std::filesystem::remove_all(dir);
    }

    void Rename(const std::string& from, const std::string& to) {
        // Binary mode on both the read and the write keeps the line endings as they are.
        std::ifstream in(dir / kLoadingFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        // The braces and quotes are part of the search, so a longer name that merely contains this
        // one is not hit. Only the first match is changed.
        const std::size_t at = table.find("{\"" + from + "\"}");
        // A failed assertion leaves only Rename, not the test that called it; the table then stays
        // unedited.
        ASSERT_NE(at, std::string::npos) << from;
        // Skips the two characters {" in front of the name. The edit adds no line, so line numbers
        // in the file stay as they were.
        table.replace(at + 2, from.size(), to);
        std::ofstream(dir / kLoadingFile, std::ios::binary) << table;
    }

    // "file:line: ..." for each template the tables name that the game does not build.
    std::vector<std::string> MissingTemplates() {
        TableFileStore files(dir);
        TagDataLoader loader(files);
        SingletonHelper<TagDataLoader>::SetInstance(&loader);
        EXPECT_NE(loader.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << loader.LastError();
        SourceLineIndex lines(dir);
        std::vector<std::string> missing;
        // The loader is a local, so its published pointer has to be withdrawn on each way out, the
        // early return included. The guard is declared after the loader and so is destroyed before
        // it.
        struct Unpublish {
            ~Unpublish() { SingletonHelper<TagDataLoader>::SetInstance(nullptr); }
        } unpublish;
        // Gives null both when the category is absent and when it is of another type.
        const auto* loading = dynamic_cast<const KXLoadingCategory*>(loader.GetCategory("LoadingCategory"));
        if (loading == nullptr) {
            ADD_FAILURE() << "no loading table";
            return missing;
        }
        for (const auto& [type, group] : loading->Datas) {
            for (const auto& row : group->LoadingDataList) {
                // Rows are checked one by one, so two rows with the same unknown template give two
                // entries.
                if (!engine::TemplateRegistry::Contains(row->LoadingPrefab)) {
                    missing.push_back(std::string(kLoadingFile) + ":" +
                                      std::to_string(lines.Find(kLoadingFile, "LoadingPrefab",
                                                                "\"" + row->LoadingPrefab + "\"")) +
                                      ": LoadingPrefab \"" + row->LoadingPrefab + "\" names no template");
                }
            }
        }
        return missing;
    }

    std::filesystem::path dir;
};

TEST_F(TemplateNamesTest, EveryLoadingViewTheTableNamesIsBuilt) {
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // messages with their file and line.
    EXPECT_EQ(MissingTemplates(), std::vector<std::string>{});
}

TEST_F(TemplateNamesTest, AViewThatIsNotBuiltIsReportedWithItsFileAndLine) {
    Rename("Prefab/UI/Loading/Harbour", "Prefab/UI/Loading/Lighthouse");
    const std::vector<std::string> missing = MissingTemplates();
    ASSERT_EQ(missing.size(), 1u);
    // 144 is the line of the renamed row in the table, so lines added or removed above that row
    // change the number expected here.
    EXPECT_NE(missing.front().find("TagRoot_LoadingCategory.txt:144: "), std::string::npos)
        << missing.front();
    EXPECT_NE(missing.front().find("\"Prefab/UI/Loading/Lighthouse\" names no template"), std::string::npos);
}

}  // namespace
}  // namespace kx
