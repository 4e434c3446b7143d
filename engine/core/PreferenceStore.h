#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Typed key-value preferences in one SQLite database file. Every set is committed and synced before it
// returns. Failures are logged; reads then fall back to the caller's default and changes report false.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Opens or creates the file and its folder. A file that is not a sound database is moved aside and
    // replaced by a fresh one; a file that cannot be opened leaves the store closed.
    explicit PreferenceStore(std::string path, std::chrono::milliseconds busyTimeout = std::chrono::seconds(1));
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const std::string& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }

    // A key stored with another type reads as the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // Every preference, ordered by key.
    std::vector<Entry> all() const;

    // "int", "float" or "string".
    static const char* typeName(const Value& value);

private:
    struct Database;

    void open(std::chrono::milliseconds busyTimeout);
    bool makeFolder() const;
    bool moveAside(const std::string& damage) const;
    void setAsideUnreadableLog() const;
    std::optional<Value> find(std::string_view key) const;
    bool write(std::string_view key, const Value& value);
    bool fail(const std::string& action) const;

    std::string path_;
    std::unique_ptr<Database> db_;
};
