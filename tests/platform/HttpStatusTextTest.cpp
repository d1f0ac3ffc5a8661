/*
 * Checks the texts built for HTTP status codes and transport failures, including what comes back
 * for a value that has no entry.
 */
#include "platform/net/HttpStatusText.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

TEST(HttpStatusTextTest, KnownCodesNameTypeAndTextOthersOnlyTheNumber) {
    EXPECT_EQ(HttpStatusText::GetText(404),
              "[ StatusCode : 404, Type : Not_Found, Text : The requested resource was not found. ]");
    EXPECT_EQ(HttpStatusText::GetName(418), "I_m_a_teapot");
    EXPECT_EQ(HttpStatusText::GetName(1000), "SessionTimeOver");
    // Without an entry the number stands in for the type and the Text part is left out.
    EXPECT_EQ(HttpStatusText::GetText(421), "[ StatusCode : 421, Type : 421 ]");
    EXPECT_TRUE(HttpStatusText::GetDescription(TransportFailureKind::RequestProhibitedByProxy).has_value());
    EXPECT_FALSE(HttpStatusText::GetDescription(static_cast<TransportFailureKind>(21)).has_value());
}

}  // namespace
}  // namespace kx
