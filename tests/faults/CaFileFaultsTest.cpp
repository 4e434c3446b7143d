// The shipped game's `--ca-file` against nginx over HTTPS: trusting the test authority that signed the server's
// certificate, the game takes the time service's answer at start; on the system's authorities alone it refuses
// the certificate and goes on exactly as when nothing listens.
#include "tests/support/NginxServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Four seconds of the panel flow as a returning player's autopilot plays it, with the splash cut short: the
// consent, the splash and the main menu, whose time manager asks the time once at start.
GameRun playStart(const fs::path& folder, const std::string& timeService, const std::vector<std::string>& extra) {
    const fs::path data = folder / "data";
    const fs::path log = folder / "game.log";
    fs::remove_all(data);
    std::vector<std::string> args{
        STUNTLINE_GAME_BINARY, "--headless", "--flow",     "panel",       "--autoplay",     "--seconds", "4",
        "--splash-seconds",    "0",          "--data-dir", data.string(), "--time-service", timeService};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    GameRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&files);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.output = text.str();
    return run;
}

// The time manager's lines and the run's summary, without the timestamps.
std::string networkOutcome(const std::string& output) {
    static const std::regex line(R"((?:\] )?((?:connecting to php|got the php|Error$|The date is|The time is|)"
                                 R"(  scenes:|  errors logged:).*))");
    std::istringstream in(output);
    std::string outcome;
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line)) outcome += m[1].str() + "\n";
    }
    return outcome;
}

class CaFile : public ::testing::Test {
protected:
    CaFile() : folder_(fs::temp_directory_path() / ("stuntline-ca-file-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        TestAuthority::writeCertificate(authorityFile(), authority_.certificate());
        nginx_ = std::make_unique<NginxServer>(folder_ / "nginx", authority_);
        std::ofstream(nginx_->root() / "time") << "2026-12-25/10:00:00";
    }
    ~CaFile() override {
        nginx_.reset();
        fs::remove_all(folder_);
    }

    std::string authorityFile() const { return (folder_ / "authority.crt").string(); }

    fs::path folder_;
    TestAuthority authority_;
    std::unique_ptr<NginxServer> nginx_;
};

TEST_F(CaFile, TheGameTakesTheTimeFromAServerItsAuthorityFileVouchesFor) {
    const GameRun run = playStart(folder_, nginx_->trusted("/time"), {"--ca-file", authorityFile()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(networkOutcome(run.output),
              "connecting to php\ngot the php information\nThe date is : 2026-12-25\nThe time is : 10:00:00\n"
              "  scenes: Consent, Startup, MainMenu\n  errors logged: 0\n")
        << run.output;
}

TEST_F(CaFile, OnTheSystemsAuthoritiesTheCertificateIsRefusedAndTheGameGoesOnAsWithNoServer) {
    const GameRun untrusted = playStart(folder_, nginx_->trusted("/time"), {});
    const GameRun refused =
        playStart(folder_, "https://127.0.0.1:" + std::to_string(NginxServer::freePort()) + "/time", {});
    EXPECT_EQ(untrusted.exitCode, 0) << untrusted.output;
    EXPECT_EQ(networkOutcome(untrusted.output),
              "connecting to php\nError\n  scenes: Consent, Startup, MainMenu\n  errors logged: 0\n")
        << untrusted.output;
    EXPECT_EQ(networkOutcome(untrusted.output), networkOutcome(refused.output)) << refused.output;
}

}  // namespace
