// Decrypt-and-apply of configuration documents on arbitrary input. The first byte picks the path (cipher text,
// plain XML, or a cipher round trip), the document kind and the platform; the rest is the document.
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/Utf8.h"
#include "game/startup/Corvaniclocal.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

using ZemAdSdk::CorvaneAds;

namespace {

// A data folder in memory, so the preference writes of each input stay cheap.
std::string dataFolder() {
    static const std::string folder = [] {
        std::string pattern = "/dev/shm/stuntline-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

void applyPlain(const std::string& text) { CorvaneAds::temp_parsingxml(text); }

void applyEncrypted(const std::string& text) {
    CorvaneAds::temp_parsingxml(StringCipher::Decrypt(text, AGameUtils::Cipher_Passwords));
    CorvaneAds::init(text);
}

// Anything encrypted must come back as its UTF-8 reading.
void roundTrip(const std::string& text) {
    const std::string encrypted = StringCipher::Encrypt(text, AGameUtils::Cipher_Passwords);
    const std::string decrypted = StringCipher::Decrypt(encrypted, AGameUtils::Cipher_Passwords);
    if (decrypted != Utf8::sanitized(text)) std::abort();
    CorvaneAds::init(encrypted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    Application::Settings settings;
    settings.persistentDataPath = dataFolder();
    settings.platform = (mode & 0x10) ? RuntimePlatform::Desktop : RuntimePlatform::Android;
    Application::configure(settings);
    Debug::setConsoleEnabled(false);
    const Runtime runtime;
    std::filesystem::remove(dataFolder() + "/analytics.jsonl");
    Corvaniclocal::xmltype = static_cast<XML>((mode >> 2) % 3);
    CorvaneAds::isadIDS_loadcounter = (mode >> 6) & 1 ? 2 : 0;
    Random::initState(mode);

    switch (mode % 4) {
        case 0: applyEncrypted(text); break;
        case 1: applyPlain(text); break;
        case 2: roundTrip(text); break;
        default:
            applyPlain(text);
            applyPlain(text);  // a second document over the first one's state
            break;
    }
    return 0;
}
