#pragma once
#include <string>
#include <string_view>

class PreferenceStore;

// The game's preferences: the store "prefs.db" in the persistent-data folder, opened at first use and kept
// open until the next runtime start. Every set is durable when it returns.
class PlayerPrefs {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static bool hasKey(std::string_view key);

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Nothing is ever pending: each set has already been committed.
    static void save() {}

    static PreferenceStore& store();
    static void close();
};
