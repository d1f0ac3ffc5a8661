#pragma once

#include <string>

namespace kx {

// AES-128-CBC with PKCS7 padding between UTF-8 text and Base64 cipher text. Keys and initialisation
// vectors are 16-character texts from the cipher key table; they are never logged or put in messages.
class AesStringCipher {
public:
    // Throws std::runtime_error when the text cannot be enciphered (a key or iv of the wrong length):
    // a failure message must never pass for cipher text. Callers that can go on without the cipher
    // (the purchase log) catch it and use the plain text.
    static std::string EncryptString(const std::string& text, const std::string& key, const std::string& iv);
    // Throws std::runtime_error for bad Base64, bad padding or a key or iv of the wrong length.
    static std::string DecryptString(const std::string& base64, const std::string& key,
                                     const std::string& iv);
};

}  // namespace kx
