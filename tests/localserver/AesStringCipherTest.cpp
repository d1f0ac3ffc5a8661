/*
 * Checks that AesStringCipher gives text back after encryption and decryption, and that a bad key,
 * a bad IV or damaged input raises std::runtime_error instead of returning a string.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "localserver/save/AesStringCipher.h"

namespace kx {
namespace {

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// Padding fills the empty text up to one block of 16 bytes, which Base64 writes as 24 characters.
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

// A failure must read as a failure, never as cipher text that a caller would mail or store.
TEST(AesStringCipherTest, EncryptFailureIsRaisedWithoutTheKey) {
    const struct {
        std::string key;
        std::string iv;
    } cases[] = {{"0123456789", kIv}, {kKey, "short"}, {"", ""}};
    for (const auto& c : cases) {
        try {
            AesStringCipher::EncryptString("text", c.key, c.iv);
            ADD_FAILURE() << "no failure for key of " << c.key.size() << " and iv of " << c.iv.size();
        } catch (const std::runtime_error& failure) {
            const std::string message = failure.what();
            EXPECT_NE(message.find("16 bytes"), std::string::npos) << message;
            // Searching for an empty string matches at position 0, so the check would fail for an
            // empty key whatever the message says.
            if (!c.key.empty()) {
                EXPECT_EQ(message.find(c.key), std::string::npos) << message;
            }
        }
    }
}

TEST(AesStringCipherTest, DamagedCipherTextIsRaised) {
    const std::string cipher = AesStringCipher::EncryptString("some text", kKey, kIv);
    EXPECT_THROW(AesStringCipher::DecryptString("not base64!", kKey, kIv), std::runtime_error);
    EXPECT_THROW(AesStringCipher::DecryptString(cipher, "x", kIv), std::runtime_error);
    // This key has the right length and differs only in its last byte, so a length check cannot
    // catch it; the failure has to come from the decryption itself.
    EXPECT_THROW(AesStringCipher::DecryptString(cipher, "0123456789abcdeX", kIv), std::runtime_error);
}

}  // namespace
}  // namespace kx
