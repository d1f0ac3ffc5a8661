/*
 * Sends analytics calls through the two JSON-lines back ends and reads their files back, one JSON
 * object per line. The first test goes through AnalyticsService and checks both files under the
 * Analytics folder; the second calls the Flurry back end directly with bytes that are not valid
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/AnalyticsService.h"
#include "platform/core/JsonLinesFirebaseBackEnd.h"
#include "platform/core/JsonLinesFlurryBackEnd.h"

namespace kx {
namespace {

// A malformed line makes parse throw and so fails the test. A file that cannot be opened gives an
// empty list, which the size assertions catch.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class JsonLinesBackEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps tests of one run apart. Two runs may share a seed, so leftovers are
        // removed before use.
        folder = std::filesystem::temp_directory_path() /
                 ("kx_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        AnalyticsService::Release();
        AnalyticsService::UseBackEnds({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(JsonLinesBackEndTest, EventsAndPropertiesBecomeLinesInTheDataFolder) {
    AnalyticsService::UseBackEnds(
        {std::make_shared<JsonLinesFlurryBackEnd>(JsonLinesFlurryBackEnd::DefaultPath(folder)),
         std::make_shared<JsonLinesFirebaseBackEnd>(JsonLinesFirebaseBackEnd::DefaultPath(folder))});
    AnalyticsService::Initialize();
    AnalyticsService::LogEvent("usr_BuyLand", {{"UserID", "n1"}, {"OwnLandCount", "3"}});
    AnalyticsService::SetProperty("CreateVersion", "1.0.0");

    auto flurry = ReadLines(folder / "Analytics" / "flurry.jsonl");
    ASSERT_EQ(flurry.size(), 3u);
    EXPECT_EQ(flurry[0]["type"], "start");
    // Initialize got no FlurryApiKey, and the start line then has no apiKey member at all instead
    // of an empty one.
    EXPECT_EQ(flurry[0].contains("apiKey"), false);
    // Comparing parsed objects makes the order of members in the file irrelevant.
    EXPECT_EQ(flurry[1], nlohmann::json::parse(R"({"type":"event","name":"usr_BuyLand",
        "parameters":{"OwnLandCount":"3","UserID":"n1"}})"));
    EXPECT_EQ(flurry[2],
              nlohmann::json::parse(R"({"type":"property","key":"CreateVersion","value":"1.0.0"})"));

    auto firebase = ReadLines(folder / "Analytics" / "firebase.jsonl");
    // The dependency check is answered without help from the test, and setting the log level
    // writes no line.
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0]["type"], "collection");
    EXPECT_EQ(firebase[0]["enabled"], true);
}

TEST_F(JsonLinesBackEndTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // SetUp leaves no folder behind, so the back end has to create it itself.
    JsonLinesFlurryBackEnd flurry(folder / "f.jsonl");
    // The byte FF cannot occur in UTF-8; it comes back as U+FFFD, whose three bytes are EF BF BD.
    flurry.LogEvent("dev_LoadLocalDataError", {{"Message", std::string("bad \xff byte")}});
    auto lines = ReadLines(folder / "f.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["Message"], "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace kx
