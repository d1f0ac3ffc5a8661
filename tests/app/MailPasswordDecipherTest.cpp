/*
 * Encrypts a known password with keys from a test key table and checks that the decipherer
 * recovers it with key pair 2 alone, and that damaged input yields no value instead of a wrong
 * password.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/MailPasswordDecipher.h"
#include "localserver/save/AesStringCipher.h"
#include "localserver/save/CipherKeyTable.h"

namespace kx {
namespace {

class MailPasswordDecipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        CipherKeyTable::Configure({{"SaveScrambleKey", "123456789"},
                                   {"CipherKeyText01", "0123456789abcdef"},
                                   {"CipherKeyText02", "fedcba9876543210"},
                                   {"CipherKeyText03", "Hs5Vb0PeMx2Lc9Tg"},
                                   {"CipherKeyText04", "r4WzY7kNd1QaF8Ju"}});
    }
    // The key table is static, so it is cleared to keep these keys out of later tests.
    void TearDown() override { CipherKeyTable::Clear(); }

    MailPasswordDecipher decipher;
};

TEST_F(MailPasswordDecipherTest, TheStoredPasswordIsDecipheredWithTheMailKeyPair) {
    const std::string stored = AesStringCipher::EncryptString("mailbox secret", CipherKeyTable::GetPairKey(2),
                                                              CipherKeyTable::GetPairIv(2));
    EXPECT_EQ(decipher.Decipher(stored), "mailbox secret");
    // The receipts' pair does not open it.
    const std::string withReceiptKeys = AesStringCipher::EncryptString(
        "mailbox secret", CipherKeyTable::GetPairKey(1), CipherKeyTable::GetPairIv(1));
    // Holds both for no result and for a wrong text, as an empty optional never equals a string.
    EXPECT_NE(decipher.Decipher(withReceiptKeys), "mailbox secret");
}

TEST_F(MailPasswordDecipherTest, NoPasswordComesOfAnEmptyOrDamagedText) {
    // "AAAA" is well-formed base64, but four characters carry at most three bytes, less than one
    // 16-byte AES block.
    for (const char* text : {"", "not base64 at all!", "AAAA"}) {
        EXPECT_EQ(decipher.Decipher(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace kx
