#include <gtest/gtest.h>

#include <stdexcept>

#include "localserver/save/AesStringCipher.h"

namespace kx {
namespace {

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

TEST(AesStringCipherTest, EmptyTextIsOnePaddedBlock) {
    EXPECT_EQ(AesStringCipher::EncryptString("", kKey, kIv).size(), 24u);
}

TEST(AesStringCipherTest, DecryptGivesEveryTextBack) {
    for (const std::string text :
         {"", "a", "exactly16bytes!!", "receipt {\"orderId\":\"GPA.1\"}", "日本語のテキスト"}) {
        EXPECT_EQ(AesStringCipher::DecryptString(AesStringCipher::EncryptString(text, kKey, kIv), kKey, kIv),
                  text);
    }
}

TEST(AesStringCipherTest, ShortKeyAnswersTheFailureWithoutTheKey) {
    const std::string answer = AesStringCipher::EncryptString("text", "0123456789", kIv);
    EXPECT_NE(answer.find("16 bytes"), std::string::npos);
    EXPECT_EQ(answer.find("0123456789"), std::string::npos);
}

TEST(AesStringCipherTest, DamagedCipherTextIsRaised) {
    const std::string cipher = AesStringCipher::EncryptString("some text", kKey, kIv);
    EXPECT_THROW(AesStringCipher::DecryptString("not base64!", kKey, kIv), std::runtime_error);
    EXPECT_THROW(AesStringCipher::DecryptString(cipher, "x", kIv), std::runtime_error);
    EXPECT_THROW(AesStringCipher::DecryptString(cipher, "0123456789abcdeX", kIv), std::runtime_error);
}

}  // namespace
}  // namespace kx
