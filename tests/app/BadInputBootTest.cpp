/*
 * Boots the game on built tables of which one has been removed or damaged, and checks that the
 * boot stops with a one-line message naming that table. The tables and the player's data sit in
 * separate temp folders. Each case lays down a fresh copy of the tables, damages it and boots a
 * new game, while the save is written once and has to keep its bytes through all the cases.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/SceneType.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a deleted save fails the
    // comparison as well.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path BuildAssets() {
    // The environment variable, when set, takes the place of the path given by the macro.
    const char* build = std::getenv("KX_BINARY_DIR");
    return fs::path(build != nullptr ? build : KX_BINARY_DIR) / "assets";
}

fs::path SourceAssets() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return fs::path(source != nullptr ? source : KX_SOURCE_DIR) / "assets";
}

// A copy of the built tables that each case damages in its own way, and a player whose save must
// come through untouched.
class BadInputBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(BuildAssets() / "Exteral Resources", assets.Path() / "Exteral Resources",
                 fs::copy_options::recursive);
        fs::create_directories(data.Path() / "Saves");
        std::ofstream(save, std::ios::binary) << "the player's save";
    }
    fs::path Table(const std::string& name) const {
        return assets.Path() / "Exteral Resources/Tag/Binary" / name;
    }

    // Boots until the boot stops; the stop's one line.
    std::string BootAndFail() {
        GameHarness game(data.Path());
        // The temp root holds just the copied table folder, so the source assets are passed along
        // with it.
        game.UseResourceRoots({SourceAssets(), assets.Path()});
        game.Boot();
        game.StepUntil([] { return BootFailure::HasFailed(); }, 600);
        EXPECT_NE(game.CurrentScene(), SceneType::InField);
        return BootFailure::Message();
    }

    kx::testsupport::TempFolder assets;
    kx::testsupport::TempFolder data;
    // Members are initialised in the order of their declaration, so data has to stay above save,
    // whose initialiser reads its path.
    fs::path save = data.Path() / "Saves" / "account.zsv";
};

TEST_F(BadInputBootTest, AMissingOrDamagedTableStopsTheBootNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& tables)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"missing root", [](const fs::path& t) { fs::remove(t / "TagRoot"); },
         "Exteral Resources/Tag/Binary/TagRoot"},
        {"missing category", [](const fs::path& t) { fs::remove(t / "TagRoot_ItemCategory"); },
         "TagRoot_ItemCategory"},
        {"damaged category",
         [](const fs::path& t) {
             // The hex escape ends before the g, which is no hex digit, so the file becomes one
             // byte of value 5 followed by "garbage".
             std::ofstream(t / "TagRoot_FieldCategory", std::ios::trunc) << "\x05garbage";
         },
         "TagRoot_FieldCategory"},
        {"truncated string file", [](const fs::path& t) { fs::resize_file(t / "TagRoot_S", 3); },
         "TagRoot_S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The removal has to come first: without an overwrite option fs::copy throws on files that
        // already exist. It also keeps one case's damage out of the next.
        fs::remove_all(assets.Path() / "Exteral Resources");
        fs::copy(BuildAssets() / "Exteral Resources", assets.Path() / "Exteral Resources",
                 fs::copy_options::recursive);
        c.damage(assets.Path() / "Exteral Resources/Tag/Binary");
        const std::string line = BootAndFail();
        EXPECT_NE(line.find(c.named), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(ReadAll(save), "the player's save");
    }
}

}  // namespace
}  // namespace kx
