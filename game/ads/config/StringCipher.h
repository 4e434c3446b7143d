#pragma once
#include <optional>
#include <string>

// The cipher of the configuration documents and the loading texts: Base64 of a 32-byte salt, a 32-byte IV and
// Rijndael-256 CBC cipher text (PKCS#7 padding to 32-byte blocks), under a key derived from the pass phrase
// with PBKDF2-HMAC-SHA1.
class StringCipher {
public:
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;

    // "" on any failure: bad Base64, too short, not whole blocks, bad padding, wrong pass phrase.
    static std::string Decrypt(const std::string& cipherText, const std::string& passPhrase);
    // A fresh random salt and IV each time; "" if the system's random source fails.
    static std::string Encrypt(const std::string& plainText, const std::string& passPhrase);
    // As Decrypt, telling why it failed.
    static std::optional<std::string> tryDecrypt(const std::string& cipherText, const std::string& passPhrase,
                                                 std::string& error);
    // As tryDecrypt, also failing when the plain bytes are not well-formed UTF-8. A wrong pass phrase passes
    // the padding check about once in 256 tries, and what it then gives is never text.
    static std::optional<std::string> tryDecryptText(const std::string& cipherText, const std::string& passPhrase,
                                                     std::string& error);
};
