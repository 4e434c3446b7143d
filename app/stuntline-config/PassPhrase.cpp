/*
 * Takes the build's own pass phrase when no file is named, otherwise the file's first line without
 * its line ending.
 */
#include "app/stuntline-config/PassPhrase.h"

#include "app/stuntline-config/TextFile.h"
#include "game/ads/config/AGameUtils.h"

std::optional<std::string> PassPhrase::load(const std::string& file, std::string& error) {
    if (file.empty()) return AGameUtils::Cipher_Passwords;
    auto text = TextFile::read(file, error);
    if (!text) return std::nullopt;
    // Without a newline find gives npos, and substr then takes the whole text.
    std::string phrase = text->substr(0, text->find('\n'));
    if (!phrase.empty() && phrase.back() == '\r') phrase.pop_back();
    if (phrase.empty()) {
        error = "no pass phrase in " + file;
        return std::nullopt;
    }
    return phrase;
}
