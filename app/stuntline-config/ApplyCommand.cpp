/*
 * Applies configuration documents to the game's static store and describes the result as JSON.
 * run() reads all the files first, then gives applyAll() a scratch folder in which it sets up a
 * runtime, applies the texts in order and collects the store, log and events. A caller that
 * already has a runtime can use readDocuments() and applyDocuments() alone.
 */
#include "app/stuntline-config/ApplyCommand.h"

#include "app/stuntline-config/StoreReport.h"
#include "app/stuntline-config/TextFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/android/PackageManager.h"

#include <stdlib.h>

#include <filesystem>

using ZemAdSdk::CorvaneAds;
using json = nlohmann::ordered_json;

namespace {

// A data folder of the run's own, so no preference of a real install is touched; empty when none can be made.
std::string makeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stuntline-config-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

json logLines(const LogCapture& capture) {
    json lines = json::array();
    for (const auto& line : capture.lines()) lines.push_back(line.text);
    return lines;
}

json analyticsEvents() {
    json events = json::array();
    for (const auto& e : AnalyticsRecorder::events())
        events.push_back({{"name", e.name}, {"fb", e.fb}, {"flurry", e.flurry}});
    return events;
}

}  // namespace

// Stops at the first unreadable file, so no document is applied unless all of them could be read.
std::optional<std::vector<std::string>> ApplyCommand::readDocuments(std::string& error) const {
    std::vector<std::string> texts;
    for (const std::string& file : options_.documents) {
        auto text = TextFile::read(file, error);
        if (!text) return std::nullopt;
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::optional<json> ApplyCommand::run(std::string& error) const {
    const auto texts = readDocuments(error);
    if (!texts) return std::nullopt;
    const std::string folder = makeScratchFolder();
    if (folder.empty()) {
        error = "cannot make a scratch data folder";
        return std::nullopt;
    }
    // The runtime lives inside applyAll() and is gone when it returns, so nothing of it is left
    // when the folder is removed. The report holds its own values and does not need the folder.
    json report = applyAll(*texts, folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return report;
}

json ApplyCommand::applyAll(const std::vector<std::string>& texts, const std::string& dataFolder) const {
    Application::Settings settings;
    settings.persistentDataPath = dataFolder;
    settings.platform = options_.platform;
    Application::configure(settings);
    Debug::setConsoleEnabled(false);
    // Declared before the runtime, so lines logged while the runtime is being built are captured
    // too.
    const LogCapture capture;
    const Runtime runtime;
    PackageManager::setInstalledPackages(options_.installed);
    if (options_.seed) Random::initState(*options_.seed);

    // Entries of a braced list are evaluated from top to bottom, and the report relies on it:
    // applying the documents has to stay first, since the later entries read the store, log and
    // events it leaves behind.
    return {
        {"documents", applyDocuments(texts)},
        {"Corvaniclocal", StoreReport::corvaniclocal()},
        {"CorvaneAds", StoreReport::corvaneAds()},
        {"AdIDs", StoreReport::adIds()},
        {"AGameUtils", StoreReport::gameUtils()},
        {"prefs", StoreReport::prefs()},
        {"log", logLines(capture)},
        {"events", analyticsEvents()},
    };
}

// Entries are named from options_.documents by index, so there must be no more texts than
// documents there. A document that fails does not stop the ones after it.
json ApplyCommand::applyDocuments(const std::vector<std::string>& texts) const {
    json documents = json::array();
    for (std::size_t i = 0; i < texts.size(); ++i) documents.push_back(applyOne(i, texts[i]));
    return documents;
}

json ApplyCommand::applyOne(std::size_t index, const std::string& text) const {
    // Read before anything is applied, since applying the document may change it.
    const XML before = Corvaniclocal::xmltype;
    std::string cipherError;
    const std::optional<std::string> plain =
        options_.plain ? std::optional(text) : StringCipher::tryDecryptText(text, options_.passPhrase, cipherError);
    if (index == 0) {
        // The first document goes in as plain XML. If it could not be decrypted, empty text is
        // passed instead and the error below says why.
        CorvaneAds::temp_parsingxml(plain.value_or(""));
    } else if (!options_.plain && options_.passPhrase == AGameUtils::Cipher_Passwords) {
        // The text is already encrypted under the build's pass phrase, so it is handed on
        // unchanged.
        CorvaneAds::init(text);
    } else {
        // The store decrypts with this build's pass phrase, so the text travels under it.
        CorvaneAds::init(plain ? StringCipher::Encrypt(*plain, AGameUtils::Cipher_Passwords) : std::string());
    }
    // A decryption failure takes precedence over the store's own message, because the store never
    // saw the real text in plain form. An empty error is what makes "ok" true.
    const std::string error = plain ? CorvaneAds::lastDocumentError : "cannot decrypt: " + cipherError;
    return {
        {"file", options_.documents[index]},
        {"kind_before", std::string(kindName(before))},
        {"kind_after", std::string(kindName(Corvaniclocal::xmltype))},
        {"ok", error.empty()},
        {"error", error},
    };
}
