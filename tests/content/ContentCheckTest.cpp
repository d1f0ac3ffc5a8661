/*
 * Breaks a value in a copy of the game's tables and checks that the fault is reported with its
 * file and line. The two edit helpers change a table file and return the 1-based line they
 * touched; Problems then loads the folder and returns the check's messages, which a test compares
 * with that line. Two tests run the real converter on the folder instead and look at its status,
 * its error output and what it wrote. A test with several cases calls SetUp again to start each
 * from a fresh copy, since edits otherwise pile up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/tool/ContentCheck.h"

namespace kx {
namespace {

std::filesystem::path SourceData() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the game's tables in a folder of its own, in which one value can be broken.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Removing the folder first makes SetUp repeatable: a second call within one test undoes
        // every earlier edit.
        dir = std::filesystem::temp_directory_path() / ("kx-content-check-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(SourceData())) {
            if (entry.path().extension() == ".txt") {
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
            }
        }
    }
    void TearDown() override {
        SingletonHelper<TagDataLoader>::SetInstance(nullptr);
        std::filesystem::remove_all(dir);
    }

    // Replaces the value of the first member of that name after `skip` characters; the line it stands on.
    int BreakValue(const std::string& file, const std::string& member, const std::string& value,
                   std::size_t skip = 0) {
        std::string text = ReadText(dir / file);
        // The $ closes the member name, so Value1 does not match a longer name such as Value10.
        const std::size_t tag = text.find("<" + member + "$", skip);
        EXPECT_NE(tag, std::string::npos) << member;
        const std::size_t open = text.find('{', tag);
        const std::size_t close = text.find('}', open);
        // Only what stands between the braces is replaced, so a text value must bring its own
        // quotes while a number or an enum name goes in bare. With braces at 10 and 15, the 4
        // characters from 11 on are replaced.
        text.replace(open + 1, close - open - 1, value);
        std::ofstream(dir / file, std::ios::binary) << text;
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(open), '\n')) + 1;
    }

    // Rewrites one language's text of a string table entry; the line it stands on.
    int SetTranslation(const std::string& uid, const std::string& language, const std::string& text) {
        std::string all = ReadText(dir / "TagRoot_S.txt");
        // The leading tab and the colon with its brace pin the whole id, so an id that merely ends
        // in these digits is not taken.
        const std::size_t entry = all.find("\t" + uid + ":{");
        EXPECT_NE(entry, std::string::npos) << uid;
        // The offset skips two quotes, the colon and the backtick around the language: for DE the
        // match is 2 + 4 = 6 characters long. The search starts at the entry, so it cannot find
        // the text of an earlier one.
        const std::size_t open = all.find("\"" + language + "\":`", entry) + language.size() + 4;
        const std::size_t close = all.find('`', open);
        all.replace(open, close - open, text);
        std::ofstream(dir / "TagRoot_S.txt", std::ios::binary) << all;
        return static_cast<int>(std::count(all.begin(), all.begin() + static_cast<long>(open), '\n')) + 1;
    }

    std::vector<std::string> Problems() {
        TableFileStore files(dir);
        TagDataLoader loader(files);
        // The instance is set for the whole load and check and cleared before returning, as the
        // loader is a local that ends with this method.
        SingletonHelper<TagDataLoader>::SetInstance(&loader);
        EXPECT_NE(loader.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << loader.LastError();
        SourceLineIndex lines(dir);
        std::vector<std::string> messages;
        for (const ContentProblem& problem : ContentCheck(loader, lines).Run()) {
            messages.push_back(problem.Message());
        }
        SingletonHelper<TagDataLoader>::SetInstance(nullptr);
        return messages;
    }

    std::filesystem::path dir;
};

TEST_F(ContentCheckTest, TheGameContentHasNoDanglingId) {
    // Tests that expect exactly one message lean on this: theirs holds only while the untouched
    // tables give none.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(ContentCheckTest, EachDanglingIdIsReportedWithItsFileAndLine) {
    struct Case {
        std::string file;
        std::string member;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"TagRoot_FieldCategory.txt", "StageMapUID", "StageMapUID 4242 names no stage"},
        {"TagRoot_SkillCategory.txt", "ExplainStageMapUID", "ExplainStageMapUID 4242 names no stage"},
        {"TagRoot_ItemCategory.txt", "SkillRefUID", "SkillRefUID 4242 names no skill"},
        {"TagRoot_RewardDropCategory.txt", "ItemRefUID", "ItemRefUID 4242 names no item"},
        {"TagRoot_ShopCategory.txt", "RewardID", "RewardID 4242 names no reward drop"},
        {"TagRoot_DailyRewardCategory.txt", "RewardID", "RewardID 4242 names no reward drop"},
        {"TagRoot_AchievementCategory.txt", "RewardID", "RewardID 4242 names no reward drop"},
        {"TagRoot_ItemCategory.txt", "NameUID", "NameUID 4242 names no text"},
        {"TagRoot_LoadingCategory.txt", "LoadingDescriptionUID", "LoadingDescriptionUID 4242 names no text"},
        {"TagRoot_TutorialCategory.txt", "Value1", "Value1 4242 names no stage"},
        {"TagRoot_ContentsCommonCategory.txt", "BuildingBoostRewardItemID",
         "BuildingBoostRewardItemID 4242 names no reward drop"},
    };
    for (const Case& c : cases) {
        SetUp();
        const int line = BreakValue(c.file, c.member, "4242");
        // The whole list is compared, so a fault reported twice, or a second fault drawn in by the
        // first, also fails.
        EXPECT_EQ(Problems(),
                  std::vector<std::string>{c.file + ":" + std::to_string(line) + ": " + c.message})
            << c.file << " " << c.member;
    }
}

// The build stops: the converter ends with a failure status and names the file, the line and the id.
TEST_F(ContentCheckTest, TheConverterRefusesADanglingIdAndWritesNoTables) {
    const int line = BreakValue("TagRoot_FieldCategory.txt", "StageMapUID", "4242");
    const std::filesystem::path assets = dir / "assets";
    const std::filesystem::path errors = dir / "errors.txt";
    // The paths are quoted for the shell, and the redirect sends the error output to a file in the
    // test folder, which TearDown removes with the rest.
    const std::string command = std::string("\"") + KX_TABLE_CONVERTER + "\" \"" + dir.string() + "\" \"" +
                                assets.string() + "\" 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    // The value of std::system packs the exit status in a way that depends on the platform, so
    // only zero and not zero are told apart.
    EXPECT_NE(status, 0);
    EXPECT_EQ(ReadText(errors), "content error: TagRoot_FieldCategory.txt:" + std::to_string(line) +
                                    ": StageMapUID 4242 names no stage\n");
    // A refused run must leave no table output behind, or a later step could pick up tables made
    // from bad content.
    EXPECT_FALSE(std::filesystem::exists(assets / "Exteral Resources/Tag/Binary/TagRoot"));
}

TEST_F(ContentCheckTest, AMissingBuildingGradeOrSoundIsReported) {
    BreakValue("TagRoot_ItemCategory.txt", "BuildingGradeType", "Building_002");
    // The field music's row under another key.
    std::string sounds = ReadText(dir / "TagRoot_SoundCategory.txt");
    const std::size_t key = sounds.find("1538,");
    ASSERT_NE(key, std::string::npos);
    sounds.replace(key, 4, "4242");
    std::ofstream(dir / "TagRoot_SoundCategory.txt", std::ios::binary) << sounds;
    const auto problems = Problems();
    // Two faults are planted, so each message is looked for in the list and the list is not
    // compared whole.
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "TagRoot_ItemCategory.txt:1: no building of grade Building_001"),
              problems.end());
    EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                           [](const std::string& p) {
                               // A search with rfind from position 0 can match only at the start,
                               // so this is a prefix test and the rest of the message is left
                               // open.
                               return p.rfind("TagRoot_SoundCategory.txt:1: no sound row 1538", 0) == 0;
                           }),
              problems.end());
}

// No clip is recorded: a row whose clip the clip maker does not make would play nothing, so the build stops.
TEST_F(ContentCheckTest, ASoundRowNamingAClipThatIsNotMadeIsReportedAtItsLine) {
    const std::string sounds = ReadText(dir / "TagRoot_SoundCategory.txt");
    const std::size_t destroy = sounds.find("{\"Sound/Effect/Block_Destroy\"}");
    ASSERT_NE(destroy, std::string::npos);
    // Searching backwards from the clip name gives the start of the member that holds it. Passed
    // as skip, it makes BreakValue change this row and not the first SoundClip in the file.
    const int line = BreakValue("TagRoot_SoundCategory.txt", "SoundClip", "\"Sound/Effect/Block_Destroyed\"",
                                sounds.rfind("<SoundClip$", destroy));
    EXPECT_EQ(Problems(),
              std::vector<std::string>{"TagRoot_SoundCategory.txt:" + std::to_string(line) +
                                       ": sound row 3842 names the clip \"Sound/Effect/"
                                       "Block_Destroyed\", which no recipe of the clip maker makes"});
}

// A step that nothing reports holds its tutorial, and a stage that waits for the tutorial, until the player
// finds the skip button.
TEST_F(ContentCheckTest, ATutorialStepThatOnlyItsSkipButtonEndsIsReported) {
    for (const std::string kind :
         {"EndTurn", "SelectSkill", "ShowBlockInfo", "OnemoreTime", "DontComplete"}) {
        SetUp();
        const int line = BreakValue("TagRoot_TutorialCategory.txt", "CompleteType", kind);
        EXPECT_EQ(Problems(),
                  std::vector<std::string>{"TagRoot_TutorialCategory.txt:" + std::to_string(line) +
                                           ": tutorial step \"welcome\" waits for " + kind +
                                           ", which the game never reports: a player can only "
                                           "leave it by its skip button"})
            << kind;
    }
}

// A translation keeps its English text's placeholders and is empty only where the English is; each fault
// names the text and the language, at its line of the string table.
TEST_F(ContentCheckTest, ATranslationThatLosesAPlaceholderOrItsWordsIsReported) {
    struct Case {
        std::string uid;
        std::string language;
        std::string text;
        std::string message;
    };
    // The cases cover a placeholder lost, one with another number, a text left empty and a
    // placeholder added. The doubled backslash in the last case puts a backslash and an n into the
    // text, not a line break, and the pair counts as a placeholder.
    const std::vector<Case> cases = {
        {"653826", "DE", "Sammle Gold auf einmal!",
         "text 653826 in DE has the placeholders none where the English \"Collect {0} gold at once!\" has "
         "{0}"},
        {"653826", "JPN", "{1}ゴールドを一気にゲット！",
         "text 653826 in JPN has the placeholders {1} where the English \"Collect {0} gold at once!\" has "
         "{0}"},
        {"1254402", "RU", "", "text 1254402 in RU is empty where the English \"Settings\" is not"},
        {"1254402", "KOR", "", "text 1254402 in KOR is empty where the English \"Settings\" is not"},
        {"1254402", "TH", "ตั้งค่า\\n",
         "text 1254402 in TH has the placeholders \\n where the English "
         "\"Settings\" has none"},
    };
    for (const Case& c : cases) {
        SetUp();
        const int line = SetTranslation(c.uid, c.language, c.text);
        EXPECT_EQ(Problems(),
                  std::vector<std::string>{"TagRoot_S.txt:" + std::to_string(line) + ": " + c.message})
            << c.uid << " " << c.language;
    }
}

// A text that is empty in English (the day after a date) may stay empty in every language.
TEST_F(ContentCheckTest, ATranslationMayBeEmptyWhereTheEnglishIs) {
    SetTranslation("635394", "DE", "");
    // Words where the English has none are accepted too, and both edits stand in the same copy.
    SetTranslation("635394", "JPN", "日");
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The build stops at a translation that lost its placeholder, naming the text and the language.
TEST_F(ContentCheckTest, TheConverterRefusesATranslationThatLostItsPlaceholder) {
    const int line = SetTranslation("653826", "FR", "Récupère l'or d'un coup !");
    const std::filesystem::path assets = dir / "assets";
    const std::filesystem::path errors = dir / "errors.txt";
    const std::string command = std::string("\"") + KX_TABLE_CONVERTER + "\" \"" + dir.string() + "\" \"" +
                                assets.string() + "\" 2> \"" + errors.string() + "\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadText(errors), "content error: TagRoot_S.txt:" + std::to_string(line) +
                                    ": text 653826 in FR has the placeholders none where the English "
                                    "\"Collect {0} gold at once!\" has {0}\n");
    EXPECT_FALSE(std::filesystem::exists(assets / "Exteral Resources/Tag/Binary/TagRoot"));
}

}  // namespace
}  // namespace kx
