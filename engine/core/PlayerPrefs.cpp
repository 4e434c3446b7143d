/*
 * Serves the static preference calls from one PreferenceStore shared by the whole process. Getters
 * and setters go through store(), which opens the file on first use. After close() the next call
 * opens a store again, with its path worked out afresh.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/PreferenceStore.h"

#include <memory>

namespace {

// The pointer is null until store() fills it, and again after close().
std::unique_ptr<PreferenceStore>& openStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// The next runtime may use another data folder, so it opens its own store.
const ClassState::Registrar reset{[] { PlayerPrefs::close(); }};

std::string storePath() {
    const std::string& folder = Application::persistentDataPath();
    return (folder.empty() ? Application::defaultPersistentDataPath() : folder) + "/prefs.db";
}

}  // namespace

PreferenceStore& PlayerPrefs::store() {
    auto& store = openStore();
    // A store whose file could not be opened still counts as made: it is kept, and getters return
    // their defaults until close().
    if (!store) store = std::make_unique<PreferenceStore>(storePath());
    return *store;
}

// References obtained earlier from store() dangle after this.
void PlayerPrefs::close() { openStore().reset(); }

int PlayerPrefs::getInt(std::string_view key, int defaultValue) { return store().getInt(key, defaultValue); }
float PlayerPrefs::getFloat(std::string_view key, float defaultValue) { return store().getFloat(key, defaultValue); }
std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}
bool PlayerPrefs::hasKey(std::string_view key) { return store().hasKey(key); }

void PlayerPrefs::setInt(std::string_view key, int value) { store().setInt(key, value); }
void PlayerPrefs::setFloat(std::string_view key, float value) { store().setFloat(key, value); }
void PlayerPrefs::setString(std::string_view key, std::string_view value) { store().setString(key, value); }
void PlayerPrefs::deleteKey(std::string_view key) { store().deleteKey(key); }
void PlayerPrefs::deleteAll() { store().deleteAll(); }
