/*
 * Kills a writing process at random moments and checks that every write it reported is still in
 * the database. Each round forks a child that writes preferences to one shared file and sends each
 * index through a pipe after the store call returns. The parent kills it, drains the pipe, reopens
 * the store and compares the values. A write finished but not yet reported may also be there and
 * is not checked.
 */
#include "engine/core/Debug.h"
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The round is part of the key, so rounds share the file without a value from an earlier one
// passing for a new one.
std::string keyOf(int round, std::int32_t i) { return "round" + std::to_string(round) + "/" + std::to_string(i); }
int intOf(int round, std::int32_t i) { return i * 7 + round; }
std::string textOf(std::int32_t i) { return "it's \"" + std::to_string(i) + "\""; }

// Writes until killed, and tells the parent about each write once the call has returned.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int reportFd) {
    PreferenceStore store(path);
    for (std::int32_t i = 0;; ++i) {
        const bool saved =
            i % 2 == 0 ? store.setInt(keyOf(round, i), intOf(round, i)) : store.setString(keyOf(round, i), textOf(i));
        if (!saved || write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

// Reports are single small writes, so a kill never leaves half of one in the pipe.
std::vector<std::int32_t> readReports(int fd) {
    std::vector<std::int32_t> reports;
    std::int32_t i;
    while (read(fd, &i, sizeof i) == sizeof i) reports.push_back(i);
    return reports;
}

std::vector<std::int32_t> runAndKill(const std::string& path, int round, std::chrono::microseconds killAfter) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(path, round, fds[1]);
    }
    // The parent must drop its copy of the write end, or the reading loop would never see the end
    // of the pipe and would block.
    close(fds[1]);
    std::this_thread::sleep_for(killAfter);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
    // Reading after the child's death loses nothing: what it wrote stays in the pipe, and a full
    // pipe would merely have made it wait.
    auto reports = readReports(fds[0]);
    close(fds[0]);
    return reports;
}

}  // namespace

TEST(PreferenceStoreCrash, EveryWriteThatReturnedSurvivesAKillAtARandomMoment) {
    std::string pattern = (fs::temp_directory_path() / "prefs-crash-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const std::string path = (folder / "prefs.db").string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicros(0, 40000);

    std::size_t survived = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto reports = runAndKill(path, round, std::chrono::microseconds(killAfterMicros(random)));

        // Set up before opening, so a complaint about damage while reopening is caught.
        LogCapture log;
        const PreferenceStore store(path);
        ASSERT_TRUE(store.isOpen());
        ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;
        for (const std::int32_t i : reports) {
            if (i % 2 == 0)
                ASSERT_EQ(store.getInt(keyOf(round, i), -1), intOf(round, i)) << i;
            else
                ASSERT_EQ(store.getString(keyOf(round, i)), textOf(i)) << i;
        }
        survived += reports.size();
    }
    // A delay can be short enough that the child reports nothing. This guards against all fifty
    // rounds passing empty.
    EXPECT_GT(survived, 0u);
    fs::remove_all(folder);
}
