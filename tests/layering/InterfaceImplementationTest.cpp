/*
 * Tests the interface scan first on small source texts held in memory, then on the real source
 * tree. MissingNames runs the texts of one case through a fresh check, so cases share no state;
 * the last test goes through CheckTree with a root and a layer order that come in as macros.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/layering/InterfaceImplementationCheck.h"

namespace kx::test {
namespace {

std::vector<std::string> MissingNames(const std::vector<std::pair<std::string, std::string>>& files) {
    InterfaceImplementationCheck check;
    for (const auto& [file, contents] : files) {
        check.AddFile(file, contents);
    }
    // The result is read after all files are added, so a class may come before or after the
    // interface it derives from.
    std::vector<std::string> names;
    for (const UnimplementedInterface& missing : check.Unimplemented()) {
        names.push_back(missing.Name);
    }
    return names;
}

TEST(InterfaceImplementationCheckTest, AnInterfaceCountsAsImplementedOnlyByAClassThatDerivesFromIt) {
    // This text alone leaves IClock unimplemented, so the outcome of each case rests on the second
    // file. None of the other classes there is named like an interface, which lets an empty result
    // stand for implemented.
    const char* kInterface =
        "namespace kx {\nclass IClock {\npublic:\n  virtual ~IClock() = default;\n};\n}\n";
    const struct {
        const char* what;
        const char* other;
        bool implemented;
    } cases[] = {
        {"a class derives from it", "class SystemClock : public IClock {};", true},
        {"a final class, qualified base, among others",
         "struct Both final : public Base, private kx::IClock, Other<int> { int x; };", true},
        {"only a forward declaration", "class IClock;\nclass Uses { IClock* clock; };", false},
        {"only a comment", "// class Fake : public IClock {};\n/* struct F : IClock {}; */", false},
        {"only a string", "const char* text = \"class Fake : public IClock {\";", false},
        {"only a friend and a template parameter",
         "class Host { friend class IClock; };\ntemplate <class IClock> struct Box {};", false},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> missing =
            MissingNames({{"engine/IClock.h", kInterface}, {"a.cpp", c.other}});
        EXPECT_EQ(missing.empty(), c.implemented) << c.what;
    }
}

TEST(InterfaceImplementationCheckTest, OnlyDefinedClassesNamedIAndACapitalAreInterfaces) {
    // IColor is an enum, IngameScene has a small letter after the I, and IPending is declared
    // without a body, which leaves IRandom.
    const std::vector<std::string> missing =
        MissingNames({{"x.h",
                       "enum class IColor { Red };\n"
                       "class IngameScene {};\n"
                       "class IPending;\n"
                       "struct IRandom { virtual int Next() = 0; };\n"}});
    EXPECT_EQ(missing, std::vector<std::string>{"IRandom"});
}

TEST(InterfaceImplementationCheckTest, NamesTheInterfaceAndWhereItIsDefined) {
    InterfaceImplementationCheck check;
    check.AddFile("platform/push/ISource.h", "class ISource {\n};\n");
    const std::vector<UnimplementedInterface> missing = check.Unimplemented();
    // ASSERT, because missing[0] below would be out of range on an empty result.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].Text(), "ISource (platform/push/ISource.h) has no implementation outside the tests");
}

// The real tree: every interface the game declares is implemented by the game itself, so the running game
// never lacks a service that only tests provide.
TEST(InterfaceImplementationTest, EveryInterfaceOfTheGameHasAnImplementationOutsideTheTests) {
    const std::vector<UnimplementedInterface> missing =
        InterfaceImplementationCheck::CheckTree(KX_SOURCE_ROOT, LayerOrder::FromText(KX_LAYER_ORDER));
    // Gathers all gaps, so one failing run shows the full list.
    std::string report;
    for (const UnimplementedInterface& gap : missing) {
        report += gap.Text() + "\n";
    }
    EXPECT_TRUE(missing.empty()) << report;
}

}  // namespace
}  // namespace kx::test
