/*
 * Checks how named resources are found, shared, cloned and refused. The fixture lays out a source
 * root and a build root in a temporary folder and puts one more file beside them, outside both.
 * Tests then ask Resources for texts, assets and templates by path without extension and look at
 * the results and the captured log. Build settings are read through the same roots. Roots, loaded
 * assets and templates are global, so TearDown resets them.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/BuildSettings.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/ResourcePath.h"
#include "engine/TemplateRegistry.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

struct PathCase {
    const char* input;
    const char* canonical;  // none: refused
};

class ResourcePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathTest, Normalizes) {
    // The result is empty for a refused path, so the two branches check acceptance and refusal
    // separately.
    auto result = ResourcePath::Normalize(GetParam().input);
    if (GetParam().canonical) {
        ASSERT_TRUE(result.has_value()) << GetParam().input;
        EXPECT_EQ(*result, GetParam().canonical);
    } else {
        EXPECT_FALSE(result.has_value()) << GetParam().input;
    }
}

// Backslashes count as separators, and empty and "." parts are dropped: "/Sound//./A" becomes
// "Sound/A". A ".." removes the part before it and is refused when there is none: in
// "a\..\..\etc/passwd" the first ".." uses up "a" and the second would leave the root. "a/.." ends
// with nothing left, which is refused like the empty path.
INSTANTIATE_TEST_SUITE_P(Cases, ResourcePathTest,
                         ::testing::Values(PathCase{"Exteral Resources/Tag/Binary/TagRoot",
                                                    "Exteral Resources/Tag/Binary/TagRoot"},
                                           PathCase{"Exteral Resources/Tag/Binary\\TagRoot_String",
                                                    "Exteral Resources/Tag/Binary/TagRoot_String"},
                                           PathCase{"/Sound//./A", "Sound/A"}, PathCase{"a/b/../c", "a/c"},
                                           PathCase{"../secret", nullptr},
                                           PathCase{"a\\..\\..\\etc/passwd", nullptr},
                                           PathCase{"C:\\Windows", nullptr}, PathCase{"", nullptr},
                                           PathCase{"a/..", nullptr}));

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        // This override hides the base version, so it has to be called by hand for the application
        // state to be reset.
        EngineFixture::SetUp();
        // One folder per test: ctest runs the tests in parallel processes.
        base =
            fs::temp_directory_path() /
            ("kx_resources_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base);
        Write("source/Tag/Binary/TagRoot.bytes", "root");
        Write("source/Text/Hello.txt", "from source");
        Write("build/Text/Hello.txt", "from build");
        Write("build/Text/Generated.txt", "generated");
        // Sits one level above both roots, so the escaping paths in the tests point at a file that
        // exists, and a failed load cannot be put down to a missing one.
        Write("outside.txt", "secret");
        // The order matters: the source root is searched before the build root.
        Resources::SetRoots({base / "source", base / "build"});
        Log::SetSink([this](LogLevel, std::string_view message) { logged += std::string(message) + "\n"; });
    }
    void TearDown() override {
        Log::SetSink({});
        Resources::Reset();
        TemplateRegistry::Clear();
        fs::remove_all(base);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative) << text;
    }

    fs::path base;
    std::string logged;
};

TEST_F(ResourcesTest, FindsFilesWithoutExtensionThroughBackslashesAndInRootOrder) {
    EXPECT_EQ(Resources::LoadText("Tag\\Binary\\TagRoot"), "root");
    // Both roots have this file and the first root wins; the next one exists only in the build
    // root, so the search goes on past the source root.
    EXPECT_EQ(Resources::LoadText("Text/Hello"), "from source");
    EXPECT_EQ(Resources::LoadText("Text/Generated"), "generated");
    EXPECT_EQ(Resources::LoadText("Text/Hello.txt"), "from source");
    EXPECT_FALSE(Resources::LoadText("Text/Missing").has_value());
}

TEST_F(ResourcesTest, PathLeavingTheRootIsRefused) {
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
    // "Text\.." returns to the root and the second ".." would reach the folder above it, where
    // outside.txt lies.
    EXPECT_FALSE(Resources::LoadText("Text\\..\\..\\outside.txt").has_value());
    EXPECT_NE(logged.find("refused"), std::string::npos);
}

TEST_F(ResourcesTest, AsyncReadsEndInTheNextFrame) {
    auto text = Resources::LoadTextAsync("Text/Generated");
    auto missing = Resources::LoadBytesAsync("Text/Missing");
    // Not done even though the file is there: the request completes during a frame, so callers can
    // rely on it being pending when it is returned.
    EXPECT_FALSE(text->IsDone());
    Step();
    ASSERT_TRUE(text->Succeeded());
    EXPECT_EQ(text->Get(), "generated");
    EXPECT_FALSE(missing->Succeeded());
    // A missing file still ends its request, with an error that names the path asked for.
    EXPECT_NE(missing->GetError().find("Text/Missing"), std::string::npos);
}

TEST_F(ResourcesTest, TypedAssetsAreSharedUntilUnused) {
    auto first = Resources::Load<TextAsset>("Text/Hello");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetText(), "from source");
    EXPECT_EQ(first->GetPath(), "Text/Hello");
    // Equal pointers: the backslash spelling leads to the same shared asset, not to a second copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Text\\Hello"), first);
    // The test has to give up its own reference first, since UnloadUnused drops what nobody holds.
    // The changed text below shows that the file was read again.
    first.reset();
    Resources::UnloadUnused();
    Write("source/Text/Hello.txt", "changed");
    auto again = Resources::Load<TextAsset>("Text/Hello");
    EXPECT_EQ(again->GetText(), "changed");

    // One path can be forgotten even while held; the holder keeps its copy.
    Resources::Unload("Text\\Hello");
    Write("source/Text/Hello.txt", "changed twice");
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Hello")->GetText(), "changed twice");
    EXPECT_EQ(again->GetText(), "changed");
}

// A configured component that points at a child of its own template.
class Label : public Cloneable<Label> {
public:
    int fontSize = 10;
    Ref<Node> icon;
    // Counts Awake calls, which tells the template (0) from a live copy (1).
    int awoken = 0;
    void Awake() override { ++awoken; }
    // A cloned icon handle would still point at the template's child; the map turns it into the
    // matching child of the copy.
    void RemapReferences(const CloneMap& map) override { icon = map.Remap(icon); }
};

TEST_F(ResourcesTest, TemplateIsReadWithoutInstantiatingAndClonedWithItsSettings) {
    int builds = 0;
    // The builder sets up the root it is given. The inactive child, its position, the font size
    // and the link to the child are what a copy must reproduce.
    TemplateRegistry::Register("Prefab/UI/Popup", [&builds](Node& root) {
        ++builds;
        Node* icon = root.CreateChild("Icon");
        icon->SetActive(false);
        icon->GetTransform().SetLocalPosition({1, 2, 0});
        auto* label = root.AddComponent<Label>();
        label->fontSize = 24;
        label->icon = icon;
    });

    const Node* prototype = Resources::LoadTemplate("Prefab\\UI\\Popup");
    ASSERT_NE(prototype, nullptr);
    // The root takes its name from the last part of the path.
    EXPECT_EQ(prototype->GetName(), "Popup");
    EXPECT_TRUE(prototype->IsPrototype());
    EXPECT_EQ(prototype->GetComponent<Label>()->fontSize, 24);
    EXPECT_EQ(prototype->GetComponent<Label>()->awoken, 0);
    // Loading a template creates no scene, so reading its settings has no effect on the running
    // game.
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);

    Node* copy = Resources::Instantiate("Prefab/UI/Popup");
    ASSERT_NE(copy, nullptr);
    Label* label = copy->GetComponent<Label>();
    EXPECT_EQ(label->fontSize, 24);
    EXPECT_EQ(label->awoken, 1);
    // Points into the copy, not into the template, which is the work of RemapReferences.
    EXPECT_EQ(label->icon.Get(), copy->Find("Icon"));
    EXPECT_FALSE(copy->Find("Icon")->IsActiveSelf());
    EXPECT_EQ(copy->Find("Icon")->GetTransform().GetLocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(Resources::LoadTemplate("Prefab/UI/Popup"), prototype);
    // Two loads and one instantiation shared a single build of the template.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Resources::Instantiate("Prefab/UI/Missing"), nullptr);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(ResourcesTest, BuildSettingsReadTextsAndRefuseADamagedFileNamingIt) {
    Write("source/Settings/Good.json", R"({"SmtpHost": "mail.example", "SmtpPort": "587"})");
    // The port is a JSON number here and a text in Good.json; values must be texts, so this whole
    // file is refused and the error names both file and key.
    Write("source/Settings/Number.json", R"({"SmtpPort": 587})");
    Write("source/Settings/Broken.json", R"({"SmtpHost": )");
    std::string error;

    ASSERT_TRUE(BuildSettings::Load("Settings/Good", &error)) << error;
    EXPECT_EQ(BuildSettings::Get("SmtpHost"), "mail.example");
    EXPECT_EQ(BuildSettings::Get("Missing", "fallback"), "fallback");

    EXPECT_FALSE(BuildSettings::Load("Settings/Number", &error));
    EXPECT_NE(error.find("Number.json"), std::string::npos) << error;
    EXPECT_NE(error.find("SmtpPort"), std::string::npos) << error;
    // The values from Good.json are gone too: a failed load leaves nothing from before, so stale
    // settings cannot pass for current ones.
    EXPECT_TRUE(BuildSettings::Values().empty());

    EXPECT_FALSE(BuildSettings::Load("Settings/Broken", &error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;

    // For a plain Load a missing file is no error; it succeeds with no values. LoadRequired,
    // tested below, refuses the same path.
    EXPECT_TRUE(BuildSettings::Load("Settings/Absent", &error));
    EXPECT_TRUE(BuildSettings::Values().empty());
}

TEST_F(ResourcesTest, RequiredBuildSettingsRefuseAMissingFileNamingIt) {
    Write("source/Settings/Good.json", R"({"SmtpHost": "mail.example"})");
    std::string error;
    ASSERT_TRUE(BuildSettings::LoadRequired("Settings/Good", &error)) << error;
    EXPECT_EQ(BuildSettings::Get("SmtpHost"), "mail.example");
    // The source name is the full path of the file that was found, extension included, not the
    // resource path passed in.
    EXPECT_EQ(BuildSettings::SourceName(), (base / "source/Settings/Good.json").string());

    EXPECT_FALSE(BuildSettings::LoadRequired("Settings/Absent", &error));
    EXPECT_EQ(error, "build settings Settings/Absent: the file is missing");
    // Good.json was loaded just before, so empty values show that the refusal cleared them.
    EXPECT_TRUE(BuildSettings::Values().empty());
}

}  // namespace
}  // namespace engine::testing
