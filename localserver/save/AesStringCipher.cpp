/*
 * Turns text into Base64 cipher text and back through OpenSSL's EVP functions. Both directions
 * share one cipher routine and differ in a flag: enciphering applies Base64 last, deciphering
 * removes it first, so malformed Base64 is refused before the key is looked at. Each call makes
 * its own cipher context, which is freed on return and on a throw alike, and no state is kept
 * between calls.
 */
#include "localserver/save/AesStringCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace kx {
namespace {

// Also the AES block size, so the same number serves for the key, the initialisation vector and
// the room for padding.
constexpr size_t kKeyBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL gets bare pointers and reads 16 bytes from each, so the lengths must be checked before
// set-up. The messages give the length only, never the key.
void CheckKeyAndIv(const std::string& key, const std::string& iv) {
    if (key.size() != kKeyBytes) {
        throw std::runtime_error("cipher key must be 16 bytes, not " + std::to_string(key.size()));
    }
    if (iv.size() != kKeyBytes) {
        throw std::runtime_error("cipher initialisation vector must be 16 bytes, not " +
                                 std::to_string(iv.size()));
    }
}

std::string RunCipher(const std::string& input, const std::string& key, const std::string& iv, bool encrypt) {
    CheckKeyAndIv(key, iv);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes,
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes: 5 bytes of text become 16, and 16 become 32.
    std::vector<unsigned char> output(input.size() + kKeyBytes);
    int written = 0;
    int finalWritten = 0;
    // The final step must write behind what the update wrote. Enciphering 20 bytes, the update
    // gives 16 and the final step another 16; when deciphering, the final step is the one that
    // checks the padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        throw std::runtime_error(encrypt ? "text could not be enciphered" : "cipher text has a bad padding");
    }
    return std::string(reinterpret_cast<const char*>(output.data()),
                       static_cast<size_t>(written + finalWritten));
}

std::string ToBase64(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. 16 bytes need 4 * 6 + 1 = 25, and the resize below drops the
    // zero again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string FromBase64(const std::string& text) {
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // An equals sign counts as padding in the last two places only, and nothing else may
        // follow it: "QQ==" gives 2, "QQ=A" is refused.
        const bool tail = i + 2 >= text.size();
        if (text[i] == '=' && tail) {
            ++padding;
        } else if (!IsBase64Char(text[i]) || padding > 0) {
            throw std::runtime_error("cipher text is no Base64 text");
        }
    }
    if (text.size() % 4 != 0) {
        throw std::runtime_error("cipher text is no Base64 text");
    }
    // "QQ==" decodes to 3 bytes, of which the 2 for padding are cut off, leaving 1. An empty text
    // gives an empty result.
    std::string out(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        throw std::runtime_error("cipher text is no Base64 text");
    }
    // The block decoder counts the padding characters as zero bytes.
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

}  // namespace

std::string AesStringCipher::EncryptString(const std::string& text, const std::string& key,
                                           const std::string& iv) {
    return ToBase64(RunCipher(text, key, iv, true));
}

std::string AesStringCipher::DecryptString(const std::string& base64, const std::string& key,
                                           const std::string& iv) {
    return RunCipher(FromBase64(base64), key, iv, false);
}

}  // namespace kx
