/*
 * Moves whole files between disk and memory in binary mode, so no line ending is translated.
 */
#include "app/stuntline-config/TextFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> TextFile::read(const std::string& path, std::string& error) {
    // Linux lets a folder be opened as a stream and fails only on reading, which would pass below
    // as an empty text.
    if (std::filesystem::is_directory(path)) {
        error = "cannot read " + path + ": is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TextFile::write(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (!out) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
