/*
 * Checks the SQLite-backed preference store and the static PlayerPrefs layer over it. Store tests
 * work on a database in a temporary folder and cover values, keys and types first. Then come the
 * failures: damaged files, locks held by another connection, and missing write access. These share
 * one pattern: a LogCapture is in place before the store is opened, the calls report failure or
 * give the default, and the log names the cause. Only damaged files may be moved aside. The last
 * test switches the data folder between runtimes to check when PlayerPrefs opens its file.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Owns a uniquely named folder and deletes it with its contents at the end of its scope. Copying
// is disabled because two owners would delete the same folder.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X characters in place, so the pattern must be a modifiable string.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // A test may have left the folder without write access, which would stop the removal.
        // Errors go into a code because a destructor must not throw.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Matches by prefix, so it finds a database set aside and equally a write-ahead log set aside.
std::vector<fs::path> filesAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The failures these tests cause are expected; they are checked through LogCapture, not read on the console.
    void SetUp() override { Debug::setConsoleEnabled(false); }
    void TearDown() override { Debug::setConsoleEnabled(true); }
    std::string dbPath() const { return folder.file("prefs.db"); }

    TempFolder folder;
};

// A second connection of the kind another process would hold.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Returns SQLite's result code. No busy timeout is set on this connection, so a conflicting
    // lock is reported at once instead of waited for.
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// Takes write access to the file, and to its folder too if asked; root ignores permissions, so it acts as nobody.
class ReadOnlyAccess {
public:
    ReadOnlyAccess(const fs::path& file, bool folderToo) : folder_(file.parent_path()) {
        const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        const auto enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(file, readable);
        // When the folder is to stay writable it is opened to everyone, because mkdtemp made it
        // for its owner alone and the switched user could not even enter it.
        fs::permissions(folder_, folderToo ? readable | enterable : fs::perms::all);
        // Changes the effective user only; the real user stays root, which is what lets the
        // destructor switch back.
        if (geteuid() == 0) actingAsNobody_ = seteuid(65534) == 0;
    }
    ~ReadOnlyAccess() {
        // Root must be restored before the permissions are changed, since the substitute user does
        // not own the folder.
        if (actingAsNobody_) {
            EXPECT_EQ(seteuid(0), 0);
        }
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }
    ReadOnlyAccess(const ReadOnlyAccess&) = delete;
    ReadOnlyAccess& operator=(const ReadOnlyAccess&) = delete;

    // False when the process still acts as root, for which the removed permissions would mean
    // nothing.
    bool holds() const { return geteuid() != 0; }

private:
    fs::path folder_;
    bool actingAsNobody_ = false;
};

// NaN matches NaN here, and -0 does not match 0.
bool sameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::signbit(a) == std::signbit(b) && a == b;
}

}  // namespace

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsAndSurvivesReopening) {
    // The extremes of int catch a detour through a narrower or less exact type.
    const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Negative zero and NaN need sameFloat, as plain comparison would confuse the first with 0 and
    // reject the second. SQLite turns a NaN bound as a double into NULL, so that case asks for
    // more than plain storage.
    const float floats[] = {0.0f,
                            -0.0f,
                            3.25f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // The s suffix keeps the embedded nul and what follows it; an ordinary literal would become a
    // string that ends at the nul.
    const std::string strings[] = {"", "plain", "ünïcødé ✓", "nul\0inside"s, std::string(100000, 'x')};

    const auto key = [](const char* type, std::size_t i) { return type + std::to_string(i); };
    const auto check = [&](const PreferenceStore& store) {
        // The defaults 7, 7.0 and "default" are not among the stored values, so a key that was
        // lost cannot pass as found.
        for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.getInt(key("i", i), 7), ints[i]) << i;
        for (std::size_t i = 0; i < std::size(floats); ++i)
            EXPECT_TRUE(sameFloat(store.getFloat(key("f", i), 7.0f), floats[i])) << i;
        for (std::size_t i = 0; i < std::size(strings); ++i)
            EXPECT_EQ(store.getString(key("s", i), "default"), strings[i]) << i;
    };
    {
        PreferenceStore store(dbPath());
        for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_TRUE(store.setInt(key("i", i), ints[i]));
        for (std::size_t i = 0; i < std::size(floats); ++i) EXPECT_TRUE(store.setFloat(key("f", i), floats[i]));
        for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_TRUE(store.setString(key("s", i), strings[i]));
        check(store);
    }
    // The first store was closed at the end of its scope, so this pass reads what reached the
    // file.
    check(PreferenceStore(dbPath()));
}

TEST_F(PreferenceStoreTest, AbsentKeysReadTheDefaults) {
    PreferenceStore store(dbPath());
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_EQ(store.getInt("absent", -5), -5);
    EXPECT_EQ(store.getFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
    EXPECT_FALSE(store.hasKey("absent"));
}

TEST_F(PreferenceStoreTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    PreferenceStore store(dbPath());
    store.setInt("int", 3);
    store.setFloat("float", 2.5f);
    store.setString("string", "4");
    // Nothing is converted, not even the int 3 to a float or the string "4" to an int.
    EXPECT_EQ(store.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("int", "d"), "d");
    EXPECT_EQ(store.getInt("float", -1), -1);
    EXPECT_EQ(store.getString("float"), "");
    EXPECT_EQ(store.getInt("string"), 0);
    EXPECT_EQ(store.getFloat("string"), 0.0f);

    // A key holds one value of one type: writing the string replaces the int, which then reads as
    // absent.
    store.setString("int", "now a string");
    EXPECT_EQ(store.getInt("int", -1), -1);
    EXPECT_EQ(store.getString("int"), "now a string");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllRemoveWhatHasKeySees) {
    PreferenceStore store(dbPath());
    store.setInt("a", 1);
    store.setString("b", "two");
    store.setFloat("c", 3.0f);
    EXPECT_TRUE(store.hasKey("a"));

    EXPECT_TRUE(store.deleteKey("a"));
    // Deleting an absent key counts as success, since the result is the same.
    EXPECT_TRUE(store.deleteKey("never there"));
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 9), 9);
    EXPECT_TRUE(store.hasKey("b"));

    EXPECT_TRUE(store.deleteAll());
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
    EXPECT_TRUE(store.all().empty());
    // A second store opened while the first is still open must already see the deletion.
    EXPECT_FALSE(PreferenceStore(dbPath()).hasKey("b"));
}

TEST_F(PreferenceStoreTest, AllListsEveryKeyWithItsTypeAndValueInKeyOrder) {
    PreferenceStore store(dbPath());
    store.setString("b", "text");
    store.setInt("c", 7);
    store.setFloat("a", 0.5f);
    // Written and deleted again, so the list must leave it out: three entries from four keys.
    store.setInt("b2", 1);
    store.deleteKey("b2");

    const auto entries = store.all();
    ASSERT_EQ(entries.size(), 3u);
    // Keys come back as a, b, c although they were written as b, c, a.
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(PreferenceStore::typeName(entries[0].value), std::string("float"));
    EXPECT_EQ(std::get<float>(entries[0].value), 0.5f);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(PreferenceStore::typeName(entries[1].value), std::string("string"));
    EXPECT_EQ(std::get<std::string>(entries[1].value), "text");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(PreferenceStore::typeName(entries[2].value), std::string("int"));
    EXPECT_EQ(std::get<int>(entries[2].value), 7);
}

TEST_F(PreferenceStoreTest, KeysShapedLikeSqlOrFullOfOddCharactersAreJustKeys) {
    // Each key stores its own index, so two keys that got mixed up would show a wrong number. "a"
    // and "a\0b" are a pair that would merge if keys were cut at the nul, and the empty key is
    // valid too.
    const std::string keys[] = {"it's",
                                "\"double\"",
                                "'; DROP TABLE prefs; --",
                                "x', 'int', 1); DELETE FROM prefs; --",
                                "a",
                                "a\0b"s,
                                "%_*?",
                                "back\\slash",
                                "line\nbreak\ttab",
                                "",
                                " padded ",
                                "ключ 🔑"};
    {
        PreferenceStore store(dbPath());
        for (std::size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(store.setInt(keys[i], static_cast<int>(i)));
        // Puts SQL text in a value as well. It overwrites index 0, which is why the number check
        // below starts at 1.
        store.setString(keys[0], keys[2]);
    }
    PreferenceStore store(dbPath());
    EXPECT_EQ(store.getString(keys[0]), keys[2]);
    for (std::size_t i = 1; i < std::size(keys); ++i) EXPECT_EQ(store.getInt(keys[i], -1), static_cast<int>(i)) << i;
    EXPECT_EQ(store.all().size(), std::size(keys));
    // Just one entry may go: 12 keys become 11, so neither the quotes nor the SQL in this key
    // reach beyond it.
    EXPECT_TRUE(store.deleteKey(keys[2]));
    EXPECT_EQ(store.all().size(), std::size(keys) - 1);
}

TEST_F(PreferenceStoreTest, CreatesTheMissingFoldersOfItsFile) {
    const std::string nested = folder.file("a/b/c/prefs.db");
    // Each temporary store is closed at the end of its statement, so the next line reads through a
    // fresh opening.
    EXPECT_TRUE(PreferenceStore(nested).setInt("k", 1));
    EXPECT_EQ(PreferenceStore(nested).getInt("k"), 1);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideWithALogLineAndAFreshStoreWorks) {
    const auto writeGarbage = [](const std::string& path) {
        std::ofstream(path, std::ios::binary) << "this is not a database, only some text that happens to be here";
    };
    // Fills a valid database and closes it before damaging it, so that the content is in the main
    // file. 300 values of 100 characters are about 30,000 bytes and spread over several pages.
    const auto damagePages = [](const std::string& path) {
        {
            PreferenceStore store(path);
            for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
        }
        // Opening for both input and output keeps the existing content; output alone would empty
        // the file.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // With SQLite's default page size of 4096 this is the start of the second page. The header
        // on the first stays intact, so the damage lies deeper than the file type.
        file.seekp(4096);
        file << std::string(64, '\xff');
    };
    const auto truncateToHalf = [](const std::string& path) {
        {
            PreferenceStore store(path);
            for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
        }
        fs::resize_file(path, fs::file_size(path) / 2);
    };
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*damage)(const std::string&);
    } cases[] = {{"not a database", writeGarbage}, {"damaged page", damagePages}, {"truncated", truncateToHalf}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const std::string path = caseFolder.file("prefs.db");
        c.damage(path);
        // Measured before the store opens the file, to show afterwards that the file was set aside
        // at its full size.
        const auto damagedSize = fs::file_size(path);

        LogCapture log;
        PreferenceStore store(path);
        ASSERT_TRUE(store.isOpen());
        const auto aside = filesAside(caseFolder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), damagedSize);
        ASSERT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains(path + " is damaged"));
        EXPECT_TRUE(log.contains(aside[0].string()));

        // Two of the cases had written key1, so its absence shows that the store began empty
        // instead of keeping part of the old data.
        EXPECT_FALSE(store.hasKey("key1"));
        EXPECT_TRUE(store.setInt("fresh", 5));
        // From here the log must stay empty: the replacement file has to open without another
        // warning.
        log.clear();
        EXPECT_EQ(PreferenceStore(path).getInt("fresh"), 5);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(PreferenceStoreTest, AnUnreadableWriteAheadLogIsReportedAndSetAsideAndTheStoreOpens) {
    { PreferenceStore(dbPath()).setInt("kept", 3); }
    // The store above has been closed, so its value is in the main file and this file holds
    // nothing but junk. Setting it aside must therefore not cost the kept value.
    std::ofstream(dbPath() + "-wal", std::ios::binary) << std::string(4096, 'x');
    LogCapture log;
    PreferenceStore store(dbPath());
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.getInt("kept"), 3);
    ASSERT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(dbPath() + "-wal is not a write-ahead log"));
    ASSERT_EQ(filesAside(folder.path()).size(), 1u);
    log.clear();
    store.setInt("after", 1);
    // The replaced log file must be accepted on the next opening, or each start would warn again.
    PreferenceStore again(dbPath());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferenceStoreTest, AWriteWhileAnotherConnectionHoldsTheLockFailsClearlyAndLaterOnesWork) {
    // A zero timeout makes a locked write fail at once, so the test does not wait.
    PreferenceStore store(dbPath(), std::chrono::milliseconds(0));
    store.setInt("kept", 1);
    EXPECT_TRUE(fs::exists(dbPath() + "-wal"));
    OtherConnection other(dbPath());
    // BEGIN IMMEDIATE takes the write lock, and the transaction stays open until the COMMIT
    // further down.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('theirs', 'int', 2)"), SQLITE_OK);

    LogCapture log;
    EXPECT_FALSE(store.setInt("mine", 3));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("cannot save \"mine\" in " + dbPath() + ": database is locked"));
    // In write-ahead mode a reader is not blocked by a writer, so stored values stay readable
    // while saving fails.
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_EQ(store.getInt("mine", -1), -1);

    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    // The same store object recovers by itself once the lock is gone, without being reopened.
    EXPECT_TRUE(store.setInt("mine", 3));
    EXPECT_EQ(store.getInt("theirs"), 2);
}

TEST_F(PreferenceStoreTest, AFileLockedAtOpeningIsAClearErrorAndIsNotMovedAside) {
    PreferenceStore(dbPath()).setInt("kept", 1);
    {
        OtherConnection other(dbPath());
        // In exclusive locking mode the connection keeps its file lock after the commit, so
        // another one cannot even read the database.
        ASSERT_EQ(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);

        LogCapture log;
        PreferenceStore store(dbPath(), std::chrono::milliseconds(0));
        EXPECT_FALSE(store.isOpen());
        EXPECT_TRUE(log.contains("cannot open " + dbPath() + ": database is locked"));
        // A store that failed to open still answers: reads give the default, writes return false
        // and are logged.
        EXPECT_EQ(store.getInt("kept", -1), -1);
        EXPECT_FALSE(store.setInt("k", 2));
        EXPECT_TRUE(log.contains("cannot save \"k\" in " + dbPath()));
        // A lock is not damage. Moving the file aside here would take a valid database away from
        // the connection using it.
        EXPECT_TRUE(filesAside(folder.path()).empty());
    }
    // The other connection was closed at the end of the block, and the value is still in its
    // place.
    EXPECT_EQ(PreferenceStore(dbPath()).getInt("kept"), 1);
}

TEST_F(PreferenceStoreTest, AReadOnlyFileIsAClearErrorAndNothingIsMovedAside) {
    // With its folder read-only too, SQLite cannot make the shared-memory file a WAL reader needs.
    const struct {
        const char* name;
        bool folderToo;
        bool readsStillWork;
    } cases[] = {{"file", false, true}, {"file and folder", true, false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const std::string path = caseFolder.file("prefs.db");
        PreferenceStore(path).setInt("kept", 1);

        LogCapture log;
        {
            // The block ends before the log is checked, so access is restored by then and the
            // folder can be deleted.
            ReadOnlyAccess readOnly(path, c.folderToo);
            // Leaves the whole test, including a case still to come; the destructor of readOnly
            // runs first.
            if (!readOnly.holds()) GTEST_SKIP() << "root cannot give up its write access here";
            PreferenceStore store(path);
            EXPECT_FALSE(store.setInt("k", 2));
            EXPECT_EQ(store.getInt("k", -1), -1);
            if (c.readsStillWork) {
                EXPECT_EQ(store.getInt("kept"), 1);
            }
        }
        EXPECT_TRUE(log.contains("cannot save \"k\" in " + path));
        EXPECT_GE(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("readonly database"));
        EXPECT_TRUE(filesAside(caseFolder.path()).empty());
    }
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeIsAClearError) {
    // A plain file stands where the path needs a folder, so creating it fails for any user, root
    // included.
    std::ofstream(folder.file("plain-file")) << "x";
    const std::string path = folder.file("plain-file/prefs.db");
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(log.contains("cannot create the folder of " + path));
    EXPECT_FALSE(store.setString("k", "v"));
    EXPECT_EQ(store.getString("k", "default"), "default");
    EXPECT_TRUE(store.all().empty());
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Must happen here: TearDown runs before the members are destroyed, so the database is
        // closed before its folder is deleted.
        PlayerPrefs::close();
        Application::settings().persistentDataPath = savedDataPath;
    }

    // Imitates a new start of the game with the given data folder: after the reset, the next use
    // of PlayerPrefs opens the file found there.
    void startRuntimeIn(const TempFolder& dataFolder) {
        Application::settings().persistentDataPath = dataFolder.path().string();
        ClassState::resetAll();
    }

    // Initialised when the fixture is built, before a test changes the process-wide setting, so
    // TearDown can put it back.
    std::string savedDataPath = Application::settings().persistentDataPath;
    TempFolder first;
    TempFolder second;
};

TEST_F(PlayerPrefsTest, OpensPrefsDbInTheDataFolderAtFirstUseAndEachRuntimeReopens) {
    startRuntimeIn(first);
    // Starting the runtime must not create the file; the first write below does.
    EXPECT_FALSE(fs::exists(first.path() / "prefs.db"));
    PlayerPrefs::setInt("TotalCoins", 120);
    PlayerPrefs::setString("GameId", "abc");
    PlayerPrefs::save();
    EXPECT_EQ(PlayerPrefs::store().path(), (first.path() / "prefs.db").string());
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 120);

    startRuntimeIn(second);
    // The coins were saved in the first folder. Finding them here would mean the old store was
    // still open.
    EXPECT_FALSE(PlayerPrefs::hasKey("TotalCoins"));
    PlayerPrefs::setFloat("Volume", 0.5f);
    EXPECT_EQ(PlayerPrefs::store().path(), (second.path() / "prefs.db").string());

    startRuntimeIn(first);
    // Back in the first folder the values are there again, while the volume written in between
    // stayed in the second.
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 120);
    EXPECT_EQ(PlayerPrefs::getString("GameId"), "abc");
    EXPECT_FALSE(PlayerPrefs::hasKey("Volume"));
    PlayerPrefs::deleteKey("GameId");
    EXPECT_EQ(PlayerPrefs::getString("GameId", "none"), "none");
    PlayerPrefs::deleteAll();
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins", -1), -1);
}
