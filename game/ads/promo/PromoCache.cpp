/*
 * Maps package names to files in the persistent-data folder and reads and writes them whole.
 * Callers build a file name through path, which applies refusal, and pass the result to exists,
 * read or write; those three do not check names themselves. Failures come back as none or false.
 */
#include "game/ads/promo/PromoCache.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The name as a log line can show it: control bytes as \xNN.
std::string printable(const std::string& name) {
    std::string out;
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, would be negative as signed
    // char and be escaped as control bytes.
    for (unsigned char c : name.substr(0, 80)) {
        if (c < 0x20 || c == 0x7f) {
            // Four characters such as \x0a plus the terminating NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return name.size() > 80 ? out + "..." : out;
}

// Together with the process id this gives each write its own temporary name, for example
// "a.png.part-1234-0" and then "a.png.part-1234-1"; being atomic, it also holds across threads.
std::atomic<unsigned> temporaryCount{0};

}  // namespace

std::string PromoCache::refusal(const std::string& package) {
    if (package.empty()) return "it is empty";
    // Only the whole name ".." is refused here; "a..b" passes, since without a separator it is an
    // ordinary file name.
    if (package == "." || package == "..") return "it names a folder";
    if (package.size() > maxNameBytes) return "it is longer than " + std::to_string(maxNameBytes) + " bytes";
    for (unsigned char c : package) {
        if (c == '/' || c == '\\') return "it holds a path separator";
        if (c == 0) return "it holds a NUL";
        if (c < 0x20 || c == 0x7f) return "it holds a control character";
    }
    return "";
}

std::optional<std::string> PromoCache::path(const std::string& package, const std::string& suffix) {
    const std::string reason = refusal(package);
    if (!reason.empty()) {
        Debug::logWarning("Refused the house-ad cache name '" + printable(package) + "': " + reason);
        return std::nullopt;
    }
    return Application::persistentDataPath() + "/" + package + suffix;
}

bool PromoCache::exists(const std::string& file) {
    std::error_code error;
    // The error_code form reports a failed lookup as false instead of throwing; a folder also
    // gives false.
    return std::filesystem::is_regular_file(file, error);
}

std::optional<std::vector<std::uint8_t>> PromoCache::read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector, which differs from the none of a file that cannot be
    // opened.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PromoCache::write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    const std::string temporary =
        file + ".part-" + std::to_string(getpid()) + "-" + std::to_string(temporaryCount.fetch_add(1));
    std::error_code folderError;
    // A failure here is not reported separately, because opening the file below then fails and is
    // logged.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), folderError);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // One test covers opening, writing and flushing, since a stream that has failed stays
        // failed.
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            Debug::logError("Cannot write the house-ad cache file " + file);
            return false;
        }
    }
    std::error_code error;
    // The stream is closed by now, and both names are in the same folder, so the rename replaces
    // the old file in one step.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::remove(temporary.c_str());
        Debug::logError("Cannot write the house-ad cache file " + file + ": " + error.message());
        return false;
    }
    return true;
}

bool PromoCache::write(const std::string& file, const std::string& text) {
    return write(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}
