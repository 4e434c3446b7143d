/*
 * Keeps typed key-value preferences in an SQLite table and lets the game carry on when the file is
 * damaged or cannot be opened. open() makes the folder, checks the log and connects; a damaged
 * database is moved aside and a second connection starts a fresh one. db_ is set only once that
 * succeeds. Lookups of a key go through find and sets through write, both on statements prepared
 * once in connect. Without an open database, reads find nothing and changes fail with a logged
 * error.
 */
#include "engine/core/PreferenceStore.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Statements are prepared once and reused, so each use must leave its statement reset and unbound.
class StatementUse {
public:
    explicit StatementUse(const Statement& statement) : statement_(statement.get()) {}
    ~StatementUse() {
        // Resetting ends a half-read SELECT, which would otherwise hold its read transaction open.
        // It does not clear the bindings, so that takes a second call, which also drops the
        // pointers to the caller's text.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return statement_; }
    // For statements that return no rows: anything but SQLITE_DONE, such as a busy or full
    // database, is a failure.
    bool run() const { return sqlite3_step(statement_) == SQLITE_DONE; }

private:
    sqlite3_stmt* statement_;
};

struct OpenFailure {
    int code;
    std::string message;

    bool isDamage() const {
        // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is
        // 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
        const int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }
};

// The value column has no declared type, so SQLite stores a bound int, float or text without
// converting it. The type column says how to read it back.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

// SQLITE_STATIC means the bytes are not copied, so the text must outlive the StatementUse that
// later unbinds it.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Picks the binding by the variant's current type. A float widens to double exactly, so
// columnFloat narrows it back to the same value.
void bindValue(sqlite3_stmt* statement, int index, const PreferenceStore::Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                sqlite3_bind_int(statement, index, v);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(statement, index, v);
            else
                bindText(statement, index, v);
        },
        value);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, because fetching may convert the value and change its
    // byte count. The view lasts only until the next step or reset, so callers that keep the text
    // copy it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text ? std::string_view(text, size) : std::string_view();
}

// SQLite stores a NaN as NULL.
float columnFloat(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(statement, column));
}

// Reads the type column and the value column after it.
std::optional<PreferenceStore::Value> columnValue(sqlite3_stmt* statement, int typeColumn) {
    const std::string_view type = columnText(statement, typeColumn);
    const int column = typeColumn + 1;
    if (type == "int") return PreferenceStore::Value(sqlite3_column_int(statement, column));
    if (type == "float") return PreferenceStore::Value(columnFloat(statement, column));
    if (type == "string") return PreferenceStore::Value(std::string(columnText(statement, column)));
    // An unknown type name gives no value, so find and all treat the row as absent.
    return std::nullopt;
}

std::string quoted(std::string_view key) {
    std::string q;
    q.reserve(key.size() + 2);
    q.append(1, '"').append(key).append(1, '"');
    return q;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // The stamp has only digits and the letters T and Z, so it can go into a file name.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::string asidePath(const std::string& path) {
    const std::string base = path + ".corrupt-" + utcStamp();
    std::string candidate = base;
    std::error_code error;
    // Files set aside within the same second share a stamp, so later ones get "-2", "-3" and so
    // on. A failed existence check counts as "does not exist" and ends the search.
    for (int n = 2; fs::exists(candidate, error); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

struct PreferenceStore::Database {
    // Declared first so that it is destroyed last, after the statements prepared on it are
    // finalized.
    Connection connection;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    Statement selectAll;

    // The order matters: the integrity check comes before the table is created, and the table must
    // exist before statements that name it can be prepared. Returns nothing on success, otherwise
    // the first failure, after which open() discards this Database.
    std::optional<OpenFailure> connect(const std::string& path, std::chrono::milliseconds busyTimeout) {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands back a connection even when opening fails. Owning it first gets it
        // closed and lets failure() read its message.
        connection.reset(raw);
        if (opened != SQLITE_OK) return failure(opened);
        sqlite3_extended_result_codes(raw, 1);
        // Set before any SQL runs, so a lock held by another connection is normally waited for
        // instead of failing at once.
        sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
        // Under WAL, synchronous=FULL syncs the log at every commit, so a set survives a power cut.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
            if (const int code = exec(sql); code != SQLITE_OK) return failure(code);
        if (auto damage = checkIntegrity()) return damage;
        if (const int code = exec(createTable); code != SQLITE_OK) return failure(code);
        return prepareStatements();
    }

    std::string error() const { return sqlite3_errmsg(connection.get()); }

private:
    // Copies the message at once, as the next call on the connection may overwrite it.
    OpenFailure failure(int code) const { return {code, error()}; }

    int exec(const char* sql) const { return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr); }

    int prepare(Statement& statement, const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    }

    // A sound file answers a single "ok"; a damaged one answers what is wrong.
    std::optional<OpenFailure> checkIntegrity() const {
        Statement check;
        // The argument 1 stops the check at the first problem, which is enough to reject the file.
        if (const int code = prepare(check, "PRAGMA quick_check(1)"); code != SQLITE_OK) return failure(code);
        // Damage can also surface as an error from the step itself; SQLite's own code is kept so
        // that isDamage recognises it.
        if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return failure(code);
        std::string answer(columnText(check.get(), 0));
        if (answer == "ok") return std::nullopt;
        std::replace(answer.begin(), answer.end(), '\n', ' ');  // keeps the log line one line
        // The check reports damage as an ordinary row, so the corrupt code is supplied here to
        // make open() set the file aside.
        return OpenFailure{SQLITE_CORRUPT, answer};
    }

    std::optional<OpenFailure> prepareStatements() {
        // The upsert replaces the type along with the value, so setting a string over an int
        // changes the key's type.
        const std::pair<Statement*, const char*> statements[] = {
            {&select, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&upsert,
             "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
            {&removeAll, "DELETE FROM prefs"},
            {&selectAll, "SELECT key, type, value FROM prefs ORDER BY key"},
        };
        for (const auto& [statement, sql] : statements)
            if (const int code = prepare(*statement, sql); code != SQLITE_OK) return failure(code);
        return std::nullopt;
    }
};

PreferenceStore::PreferenceStore(std::string path, std::chrono::milliseconds busyTimeout) : path_(std::move(path)) {
    open(busyTimeout);
}

// Defaulted here, where Database is a complete type, as deleting it through a unique_ptr requires.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::open(std::chrono::milliseconds busyTimeout) {
    if (!makeFolder()) return;
    // Has to come before connecting, while the log is still as it was found.
    setAsideUnreadableLog();
    auto db = std::make_unique<Database>();
    auto failure = db->connect(path_, busyTimeout);
    // Only damage leads to a fresh store. Other failures, such as a lock or a missing permission,
    // leave the file in place because its data may be intact.
    if (failure && failure->isDamage()) {
        db = std::make_unique<Database>();  // closes the damaged file before it moves
        if (!moveAside(failure->message)) return;
        // The path is free now, so this creates a new database. A second failure of any kind is
        // only logged.
        failure = db->connect(path_, busyTimeout);
    }
    if (failure) {
        Debug::logError("Preferences: cannot open " + path_ + ": " + failure->message);
        return;
    }
    // SQLite may fall back to read-only access when it cannot write the file. The store is kept
    // all the same, so existing values can still be read.
    if (sqlite3_db_readonly(db->connection.get(), "main") == 1)
        Debug::logError("Preferences: " + path_ + " is read-only; changes will not be saved");
    // Assigned last, because a non-null db_ is what the other methods take as "open".
    db_ = std::move(db);
}

bool PreferenceStore::makeFolder() const {
    const fs::path folder = fs::path(path_).parent_path();
    // A bare file name has no parent folder to create.
    if (folder.empty()) return true;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    Debug::logError("Preferences: cannot create the folder of " + path_ + ": " + error.message());
    return false;
}

// SQLite drops a log whose header it does not know without a word; whatever it held is lost, so say so.
void PreferenceStore::setAsideUnreadableLog() const {
    const std::string log = path_ + "-wal";
    std::ifstream in(log, std::ios::binary);
    if (!in) return;
    unsigned char header[8] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const std::streamsize read = in.gcount();
    in.close();
    // An empty log holds no changes, so there is nothing to report.
    if (read == 0) return;
    // Assembled byte by byte as big-endian, so the result does not depend on the machine's byte
    // order.
    const std::uint32_t magic = (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3];
    const std::uint32_t version = (header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7];
    // The magic number has two forms that differ in the last bit, 0x377f0682 and 0x377f0683; the
    // mask accepts both. A log shorter than 8 bytes fails the size test.
    if (read == sizeof header && (magic & ~1u) == 0x377f0682u && version == 3007000u) return;
    const std::string aside = asidePath(path_) + "-wal";
    std::error_code error;
    // A failed move only changes the warning's wording; open() goes on to connect either way.
    fs::rename(log, aside, error);
    Debug::logWarning("Preferences: " + log + " is not a write-ahead log; changes it may have held are lost" +
                      (error ? " (it cannot be moved aside: " + error.message() + ")" : "; moved it to " + aside));
}

// Returns false when the database itself cannot be moved; open() then gives up, with the file and
// its log left where they were.
bool PreferenceStore::moveAside(const std::string& damage) const {
    const std::string aside = asidePath(path_);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        Debug::logError("Preferences: " + path_ + " is damaged (" + damage + ") and cannot be moved to " + aside +
                        ": " + error.message());
        return false;
    }
    // The log files belong to the damaged file; a fresh database must not replay them.
    fs::rename(path_ + "-wal", aside + "-wal", error);
    // The -shm file is only an index that SQLite rebuilds from the log, so it is deleted, not
    // kept. Errors from these two steps are ignored, since either file may simply not exist.
    fs::remove(path_ + "-shm", error);
    Debug::logWarning("Preferences: " + path_ + " is damaged (" + damage + "); moved it to " + aside +
                      " and started a fresh store");
    return true;
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const auto value = find(key);
    // A key stored under another type counts as missing: after setFloat("k", 2), getInt("k", 5)
    // returns 5. The other getters do the same.
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const auto value = find(key);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto value = find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(std::move(*value))
                                                                : std::string(defaultValue);
}

bool PreferenceStore::hasKey(std::string_view key) const { return find(key).has_value(); }

bool PreferenceStore::setInt(std::string_view key, int value) { return write(key, value); }
bool PreferenceStore::setFloat(std::string_view key, float value) { return write(key, value); }
// The explicit std::string is needed because a string_view does not convert implicitly to the
// variant's string.
bool PreferenceStore::setString(std::string_view key, std::string_view value) { return write(key, std::string(value)); }

bool PreferenceStore::deleteKey(std::string_view key) {
    if (!db_) return fail("delete " + quoted(key));
    const StatementUse use(db_->remove);
    bindText(use.get(), 1, key);
    return use.run() || fail("delete " + quoted(key));
}

bool PreferenceStore::deleteAll() {
    if (!db_) return fail("delete every key");
    const StatementUse use(db_->removeAll);
    return use.run() || fail("delete every key");
}

std::vector<PreferenceStore::Entry> PreferenceStore::all() const {
    std::vector<Entry> entries;
    if (!db_) return entries;
    const StatementUse use(db_->selectAll);
    int code;
    // Rows of an unknown type are left out. If a step fails midway, the error is logged and the
    // entries read so far are returned.
    while ((code = sqlite3_step(use.get())) == SQLITE_ROW)
        if (auto value = columnValue(use.get(), 1))
            entries.push_back({std::string(columnText(use.get(), 0)), std::move(*value)});
    if (code != SQLITE_DONE) fail("list the keys");
    return entries;
}

const char* PreferenceStore::typeName(const Value& value) {
    // Indexed by the variant's position, so the order must match Value's alternatives. These words
    // are stored in the file and columnValue compares against them; renaming one would make
    // existing keys read as absent.
    constexpr const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

std::optional<PreferenceStore::Value> PreferenceStore::find(std::string_view key) const {
    if (!db_) return std::nullopt;
    const StatementUse use(db_->select);
    bindText(use.get(), 1, key);
    // The key is the primary key, so one step is enough. A missing key ends in SQLITE_DONE and
    // stays silent; other codes are logged, and both give no value.
    const int code = sqlite3_step(use.get());
    if (code == SQLITE_ROW) return columnValue(use.get(), 0);
    if (code != SQLITE_DONE) fail("read " + quoted(key));
    return std::nullopt;
}

bool PreferenceStore::write(std::string_view key, const Value& value) {
    if (!db_) return fail("save " + quoted(key));
    const StatementUse use(db_->upsert);
    bindText(use.get(), 1, key);
    bindText(use.get(), 2, typeName(value));
    bindValue(use.get(), 3, value);
    // fail runs before use is destroyed, so it reads the error of this step before the statement
    // is reset.
    return use.run() || fail("save " + quoted(key));
}

// Returns false in every case, so callers can write "run() || fail(...)" and log only when the
// step fails.
bool PreferenceStore::fail(const std::string& action) const {
    const std::string reason = db_ ? db_->error() : "the store is not open";
    Debug::logError("Preferences: cannot " + action + " in " + path_ + ": " + reason);
    return false;
}
