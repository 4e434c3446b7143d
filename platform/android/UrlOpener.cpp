/*
 * Records requested URLs and, on a desktop with a launcher set, turns them into web links for a
 * system program. openURL is the entry, and install makes it the application's handler;
 * browserLink decides what may be opened. A class-state reset clears the record and restores the
 * store address but leaves the launcher as it was set.
 */
#include "platform/android/UrlOpener.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

extern char** environ;

namespace {

constexpr const char* defaultStoreWebAddress = "https://play.google.com";

std::vector<std::string>& opened() {
    static std::vector<std::string> urls;
    return urls;
}

UrlOpener::Launcher& launcher() {
    static UrlOpener::Launcher l;
    return l;
}

const ClassState::Registrar reset{[] {
    opened().clear();
    UrlOpener::storeWebAddress = defaultStoreWebAddress;
}};

// An id from a document goes into the query as data, whatever it holds.
std::string queryValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char would give a negative index into hex. As an
    // example, '&' is 0x26 and becomes "%26", so the id "a&b" stays one value, "a%26b".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// argv must hold at least the program name. The pointers borrow argv's strings, and posix_spawnp
// needs the list to end in a null.
bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reaped off the main thread so the frame never waits for the opener.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

std::string UrlOpener::browserLink(const std::string& url) {
    if (startsWith(url, "http://") || startsWith(url, "https://")) return url;
    if (startsWith(url, "market://details?")) return storeWebAddress + "/store/apps/" + url.substr(9);
    if (startsWith(url, "market://search?")) return storeWebAddress + "/store/" + url.substr(9);
    return {};
}

std::string UrlOpener::storeDetailsPage(const std::string& appId) {
    return storeWebAddress + "/store/apps/details?id=" + queryValue(appId);
}

void UrlOpener::openURL(const std::string& url) {
    // Recorded before the checks, so URLs that are not opened appear in the list too.
    opened().push_back(url);
    Debug::log("Open URL: " + url);
    if (Application::platform() != RuntimePlatform::Desktop || !launcher()) return;
    const std::string link = browserLink(url);
    if (link.empty()) {
        Debug::logWarning("Open URL: not a web link, not opened: " + url);
        return;
    }
    if (!launcher()({"xdg-open", link})) Debug::logWarning("Open URL: the system opener could not start");
}

const std::vector<std::string>& UrlOpener::openedUrls() { return opened(); }
void UrlOpener::setLauncher(Launcher l) { launcher() = std::move(l); }
UrlOpener::Launcher UrlOpener::systemLauncher() { return spawnDetached; }
void UrlOpener::install() { Application::settings().urlOpener = openURL; }
