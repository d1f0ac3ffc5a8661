/*
 * Checks which addresses OpenUrl passes on, using an opener that records them instead of starting
 * a browser. For each case the recorded call and the answer of IsOpenableUrl must agree with the
 * same expected value.
 */
#include "app/common/AppHostService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kx {
namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppHostService::UseBrowserOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener is set through a static call and captures this fixture, so it is removed before
    // the fixture is destroyed.
    void TearDown() override { AppHostService::UseBrowserOpener(nullptr); }

    AppHostService host;
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyPlainWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The refused addresses have another scheme or none, no host, a blank, or a control character
    // such as 0x7f.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"http://example.com/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--evil", false},
        {"https://example.com/\x7f", false},
        {"", false},
        {"example.com", false},
        {"\"https://example.com\"; rm -rf /", false},
    };
    for (const Case& c : cases) {
        // An address left from an earlier case would make a refused one look opened.
        opened.clear();
        host.OpenUrl(c.url);
        EXPECT_EQ(!opened.empty(), c.opened) << c.url;
        EXPECT_EQ(AppHostService::IsOpenableUrl(c.url), c.opened) << c.url;
    }
}

}  // namespace
}  // namespace kx
