// The operators' tool as an operator meets it: the built executable, its output and its exit codes.
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/StringCipher.h"
#include "tests/game/ads/config/ConfigDocument.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The code stays -1 unless the tool exited by itself, so a run ended by a signal never passes for
// exit code 0.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

// Gives an empty string for a file that cannot be opened. Binary mode keeps the bytes as they are,
// which the comparisons of encrypted and decrypted text need.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own temporary folder and runs the tool as a child process whose output lands
// in that folder. start() and finish() are the two halves of run(); a server test works between
// them, while the child is alive.
class ConfigToolTest : public ::testing::Test {
protected:
    ConfigToolTest() {
        std::string pattern = (fs::temp_directory_path() / "config-tool-XXXXXX").string();
        // mkdtemp replaces the X's in place and needs a writable buffer, so the pattern is a local
        // string and not a literal.
        folder_ = mkdtemp(pattern.data());
    }
    ~ConfigToolTest() override { fs::remove_all(folder_); }

    // Writes over a file of the same name, which the clock test uses to change the time under a
    // running server. The stream is a temporary, so the text is flushed and the file closed before
    // the path is returned.
    std::string file(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Starts the tool with these arguments, stdout and stderr going to files; returns its process id.
    pid_t start(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{STUNTLINE_CONFIG_TOOL};
        argv.insert(argv.end(), args.begin(), args.end());
        // The pointers lead into the strings of argv, so argv must not grow or change once they
        // are taken. The closing null pointer marks the end of the arguments for posix_spawn.
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Files rather than pipes: a long report cannot fill them and block the tool, and
        // servedPort() can read the banner while the server still runs. Every start in a test
        // truncates the same two files, so a run's output must be read before the next start.
        posix_spawn_file_actions_addopen(&actions, 1, path("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Waits for the process to end before it reads the files, so the output is complete. To be
    // called once for each start(), as waitpid also clears the ended child away.
    ToolRun finish(pid_t pid) const {
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(path("stdout")), readAll(path("stderr"))};
    }

    ToolRun run(const std::vector<std::string>& args) const { return finish(start(args)); }

    // The port a started "serve" listens on, once its banner line is out; 0 when none came.
    int servedPort() const {
        std::string banner;
        // Looks every 10 ms, up to 500 times, so it gives up after about 5 seconds. It waits for
        // the newline because a banner caught half written could hold only the first digits of the
        // port.
        for (int i = 0; i < 500 && banner.find('\n') == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            banner = readAll(path("stdout"));
        }
        const auto at = banner.find("http://127.0.0.1:");
        // The searched text is 17 characters long, so the number starts 17 past its beginning;
        // stoi stops at the first character that is no digit.
        return at == std::string::npos ? 0 : std::stoi(banner.substr(at + 17));
    }

    // For runs of apply that must succeed, with the report read from stdout. Output that is not
    // JSON makes parse throw, which fails the test.
    json apply(const std::vector<std::string>& args) const {
        const ToolRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return json::parse(r.out);
    }

private:
    fs::path folder_;
};

}  // namespace

TEST_F(ConfigToolTest, EncryptAndDecryptRoundTripUnderEitherPassPhrase) {
    const std::string plain = ConfigDocument::complete().xml();
    const std::string in = file("plain.xml", plain);
    ASSERT_EQ(run({"encrypt", in, path("built.txt")}).code, 0);
    // Decrypting with the library, not the tool, shows that the tool's file is in the format the
    // game's own code reads.
    EXPECT_EQ(StringCipher::Decrypt(readAll(path("built.txt")), AGameUtils::Cipher_Passwords), plain);
    EXPECT_EQ(run({"decrypt", path("built.txt")}).out, plain);

    const std::string phrase = file("phrase.txt", "Operator-Key-016\n");
    ASSERT_EQ(run({"encrypt", "--passphrase-file", phrase, in, path("own.txt")}).code, 0);
    EXPECT_EQ(run({"decrypt", "--passphrase-file", phrase, path("own.txt")}).out, plain);

    // The document was encrypted under the operator's phrase, and without --passphrase-file the
    // tool tries the built-in one. The failure must leave stdout empty, so that nobody takes
    // garbage for a document, and its message must not quote the phrase that was tried.
    const ToolRun wrong = run({"decrypt", path("own.txt")});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.rfind("stuntline-config: cannot decrypt: ", 0), 0u) << wrong.err;
    EXPECT_EQ(wrong.err.find(AGameUtils::Cipher_Passwords), std::string::npos);
}

// Whichever phrase a command runs under, and whether the document opens under it, neither phrase reaches the
// tool's output: decrypt, apply (whose report carries the log and the whole store) and serve.
TEST_F(ConfigToolTest, NoCommandPrintsAPassPhrase) {
    const std::string builtIn = AGameUtils::Cipher_Passwords;
    const std::string own = "Operator-Key-016";
    const std::string ownFile = file("phrase.txt", own + "\n");
    const std::string plain = ConfigDocument::complete().xml();
    const std::string underBuiltIn = file("builtin.txt", StringCipher::Encrypt(plain, builtIn));
    const std::string underOwn = file("own.txt", StringCipher::Encrypt(plain, own));
    fs::create_directories(path("site"));
    fs::copy_file(underBuiltIn, path("site") + "/online.xml");

    std::vector<ToolRun> runs;
    // Decrypt runs with each phrase on each document, so both phrases meet a document they open
    // and one they do not. The two apply runs each take one document of either kind. The checks
    // below rely on the order: run 0 opens its document and run 1 does not.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"decrypt", underBuiltIn},
             {"decrypt", underOwn},
             {"decrypt", "--passphrase-file", ownFile, underBuiltIn},
             {"decrypt", "--passphrase-file", ownFile, underOwn},
             {"apply", underBuiltIn, underOwn},
             {"apply", "--passphrase-file", ownFile, underOwn, underBuiltIn},
         })
        runs.push_back(run(args));
    EXPECT_EQ(runs[0].out, plain) << "the right phrase opens the document";
    EXPECT_EQ(runs[1].code, 1) << "the wrong one does not";

    // Port 0 lets the system pick a free port, so tests running side by side do not collide; the
    // banner tells which one it was.
    const pid_t pid = start({"serve", path("site"), "--port", "0"});
    const int port = servedPort();
    // Without a port the requests are skipped but the test goes on, so that the server is still
    // stopped below. The missing request line in its output then fails the test.
    if (port != 0) {
        httplib::Client client("127.0.0.1", port);
        EXPECT_TRUE(client.Get("/online.xml"));
        // The result is true for any answer that arrives, a 404 included; only a failed exchange
        // makes it false.
        EXPECT_TRUE(client.Get("/absent.xml"));
    }
    kill(pid, SIGTERM);
    runs.push_back(finish(pid));
    EXPECT_NE(runs.back().out.find("GET /online.xml 200"), std::string::npos) << runs.back().out;

    // Covers the six runs above and the server, on both streams.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (const std::string& phrase : {builtIn, own}) {
            EXPECT_EQ(runs[i].out.find(phrase), std::string::npos) << "run " << i << " printed " << phrase;
            EXPECT_EQ(runs[i].err.find(phrase), std::string::npos) << "run " << i << " told " << phrase;
        }
}

// A second server on a busy port fails at once: sharing it, each request would go to either server.
TEST_F(ConfigToolTest, ServeRefusesAPortAnotherServerHolds) {
    fs::create_directories(path("site"));
    const pid_t first = start({"serve", path("site"), "--port", "0"});
    // Read before the second server starts, since that start truncates the stdout file both share.
    const int port = servedPort();
    ASSERT_NE(port, 0);
    const ToolRun second = run({"serve", path("site"), "--port", std::to_string(port)});
    // The first server is stopped before the checks, so a failed check cannot leave it running.
    kill(first, SIGTERM);
    finish(first);
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(second.err, "stuntline-config: cannot listen on 127.0.0.1:" + std::to_string(port) + "\n");
}

TEST_F(ConfigToolTest, ExitCodesTellUsageFromFailure) {
    const std::string doc = file("doc.xml", ConfigDocument::complete().xml());
    // Code 2 means the command line itself is not accepted: an unknown command, a missing
    // argument, a seed that is no number, or a port above 65535. Code 1 means the command was
    // understood but a file or folder it names could not be used.
    struct Case {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"--help"}, 0},
        {{"apply", "--help"}, 0},
        {{}, 2},
        {{"transmogrify"}, 2},
        {{"apply"}, 2},
        {{"apply", "--platform", "ios", "--plain", doc}, 2},
        {{"apply", "--seed", "many", "--plain", doc}, 2},
        {{"encrypt", doc}, 2},
        {{"serve", "/tmp", "--port", "70000"}, 2},
        {{"apply", "--plain", doc, path("missing.xml")}, 1},
        {{"decrypt", path("missing.txt")}, 1},
        {{"encrypt", doc, path("no/such/folder/out.txt")}, 1},
        {{"serve", path("missing-folder"), "--port", "0"}, 1},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(r.code, c.code) << line << r.err;
        // A failure is told in exactly one line on stderr; usage errors are free to print more.
        if (c.code == 1) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << line << r.err;
        }
    }
}

TEST_F(ConfigToolTest, ApplyRunsTheStartUpSequenceAndReportsTheWholeStore) {
    const std::string password = AGameUtils::Cipher_Passwords;
    // Each document's values carry a prefix of their own, so the report shows which document a
    // stored value came from.
    const std::string local = file(
        "local.txt",
        StringCipher::Encrypt(ConfigDocument::complete("local-").set("BannerAdOrder", "fb, admob").xml(), password));
    const std::string account = file(
        "account.txt",
        StringCipher::Encrypt(ConfigDocument::complete("account-").set("BackFillEnabled", "true").xml(), password));
    // Encrypted under the right phrase, so it decrypts; it is the XML parser that must refuse it.
    const std::string broken = file("broken.txt", StringCipher::Encrypt("<IDs", password));
    const std::string online =
        file("online.txt", StringCipher::Encrypt(ConfigDocument::complete("online-").xml(), password));
    const json report = apply({"apply", "--installed", "app.B,app.C", local, account, broken, online});

    const auto& documents = report["documents"];
    ASSERT_EQ(documents.size(), 4u);
    // The kind before and after each document. The first two move the state on, from Local to
    // AGlobal to Global. The broken third leaves it at Global, so the online document after it is
    // still applied.
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"Local", "AGlobal"}, {"AGlobal", "Global"}, {"Global", "Global"}, {"Global", "Global"}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(documents[i]["kind_before"], kinds[i].first) << i;
        EXPECT_EQ(documents[i]["kind_after"], kinds[i].second) << i;
        EXPECT_EQ(documents[i]["ok"], i != 2) << i;
    }
    EXPECT_NE(documents[2]["error"].get<std::string>().find("not well-formed XML"), std::string::npos);
    EXPECT_EQ(documents[1]["file"], account);

    EXPECT_EQ(report["Corvaniclocal"]["xmltype"], "Global");
    // The local and account documents were applied first, so the online prefix shows that the last
    // one applied wins.
    EXPECT_EQ(report["AdIDs"]["AdmobBannerID"], "online-AdmobBanner");
    EXPECT_EQ(report["AdIDs"]["AdDelayValue"], "1");
    EXPECT_EQ(report["AdIDs"].size(), 64u);
    // The online document's "false" has neither "t" nor "n": back-fill stays on, its lists those of the account.
    EXPECT_EQ(report["CorvaneAds"]["isBackFilledEnabled"], true);
    EXPECT_EQ(report["CorvaneAds"]["arlist"].size(), 8u);  // B and C are installed
    EXPECT_EQ(report["CorvaneAds"]["ni"][0], json::array({0, "fb", 0}));
    EXPECT_EQ(report["CorvaneAds"]["xmlObj"], "AdConfig");
    EXPECT_EQ(report["AGameUtils"]["MORE_APPS_DN"], "online-DN");
    EXPECT_EQ(report["AGameUtils"]["PACKAGE_NAME"], "com.stuntline.game");
    EXPECT_EQ(report["prefs"]["StartAppID"], "online-StartApp");
    // Three events for four documents: the broken one sends none. The whole array is compared, so
    // an extra event or another order fails too.
    EXPECT_EQ(report["events"], json::parse(R"([
        {"name": "InGame XML Available", "fb": false, "flurry": true},
        {"name": "Account XML Available", "fb": false, "flurry": true},
        {"name": "OnlineGame XML Available", "fb": false, "flurry": true}])"));
    const auto& log = report["log"];
    EXPECT_NE(std::find(log.begin(), log.end(), "localadscomplete"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Acount type complete"), log.end());
}

TEST_F(ConfigToolTest, ApplyTakesPlainDocumentsPlatformsAndSeeds) {
    ConfigDocument popup = ConfigDocument::complete().set("BackFillEnabled", "true").set("NativePopupCount", "5");
    // Five addresses, numbered 0 to 4, to match the count of 5 and give the seeded choice
    // something to pick from.
    for (int i = 0; i < 5; ++i) popup.set("NativeURL" + std::to_string(i), "com.example.p" + std::to_string(i));
    const std::string local = file("local.xml", ConfigDocument::complete().xml());
    const std::string account = file("account.xml", popup.xml());
    const std::string phrase = file("phrase.txt", "Operator-Key-016");

    const json first = apply({"apply", "--plain", "--platform", "desktop", "--seed", "11", local, account});
    // The same seed must pick the same native address again. The pass phrase is given as well, to
    // show that it does not disturb a run on plain documents.
    const json again = apply(
        {"apply", "--plain", "--platform", "desktop", "--seed", "11", "--passphrase-file", phrase, local, account});
    EXPECT_EQ(first["documents"][1]["kind_after"], "Global");
    EXPECT_EQ(first["AdIDs"]["NativeURL"], again["AdIDs"]["NativeURL"]);
    EXPECT_EQ(first["CorvaneAds"]["arrpackages"][9], "https://promo.example/icons/app.J.png");
    // Empty although the account document turns back-fill on: this run is for the desktop
    // platform.
    EXPECT_TRUE(first["CorvaneAds"]["arlist"].empty());

    const std::string encrypted = file("account.txt", StringCipher::Encrypt(popup.xml(), "Operator-Key-016"));
    const std::string encryptedLocal =
        file("local.txt", StringCipher::Encrypt(ConfigDocument::complete().xml(), "Operator-Key-016"));
    // Neither --plain nor a seed here: both documents are encrypted under the operator's phrase,
    // and the phrase file must open them.
    const json own = apply({"apply", "--passphrase-file", phrase, encryptedLocal, encrypted});
    EXPECT_EQ(own["documents"][1]["ok"], true);
    EXPECT_EQ(own["AdIDs"]["NativePopupCount"], 5);

    // The same local document, now tried with the built-in phrase. The helper expects exit code 0,
    // so a document that does not decrypt is an entry in the report and not a failed run, unlike a
    // file that is missing. The kind stays Local because nothing was applied.
    const json wrong = apply({"apply", encryptedLocal});
    EXPECT_EQ(wrong["documents"][0]["ok"], false);
    EXPECT_EQ(wrong["documents"][0]["kind_after"], "Local");
    EXPECT_EQ(wrong["documents"][0]["error"].get<std::string>().rfind("cannot decrypt: ", 0), 0u);
}

TEST_F(ConfigToolTest, ServeOffersAFolderOnLoopbackUntilStopped) {
    fs::create_directories(path("site"));
    const std::string body = StringCipher::Encrypt(ConfigDocument::complete().xml(), AGameUtils::Cipher_Passwords);
    std::ofstream(path("site") + "/online.xml") << body;
    const pid_t pid = start({"serve", path("site"), "--port", "0"});
    const int port = servedPort();
    ASSERT_NE(port, 0);
    httplib::Client client("127.0.0.1", port);
    const auto found = client.Get("/online.xml");
    const auto missing = client.Get("/absent.xml");
    // Both answers are in hand, so the server is stopped and waited for before the assertions,
    // which could end the test early.
    kill(pid, SIGTERM);
    const ToolRun r = finish(pid);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, body);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // An exit code of 0 shows that the tool handles SIGTERM and leaves by itself; killed by the
    // signal, it would give -1 here.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("GET /online.xml 200"), std::string::npos) << r.out;
}

TEST_F(ConfigToolTest, ServeAnswersTheTimeFromItsClockFileAsTheFileMoves) {
    fs::create_directories(path("site"));
    const std::string clock = file("clock.txt", "2026-12-25/10:00:00\n");
    const pid_t pid = start({"serve", path("site"), "--port", "0", "--clock", clock});
    const int port = servedPort();
    ASSERT_NE(port, 0);
    httplib::Client client("127.0.0.1", port);
    const auto first = client.Get("/time");
    // The server keeps running while the file changes, so a time read once at the start would fail
    // the second request.
    file("clock.txt", "2026-12-26/00:00:05\n");
    const auto moved = client.Get("/time");
    // Not a time: the request must get a 503 and the reason must go to stderr, while the server
    // lives on to exit with 0.
    file("clock.txt", "tomorrow\n");
    const auto broken = client.Get("/time");
    kill(pid, SIGTERM);
    const ToolRun r = finish(pid);
    ASSERT_TRUE(first && moved && broken);
    // The file ends in a newline and the answer does not.
    EXPECT_EQ(first->body, "2026-12-25/10:00:00");
    EXPECT_EQ(moved->body, "2026-12-26/00:00:05");
    EXPECT_EQ(broken->status, 503);
    EXPECT_NE(r.err.find("holds no YYYY-MM-DD/HH:MM:SS time"), std::string::npos) << r.err;
    EXPECT_EQ(r.code, 0) << r.err;
}
