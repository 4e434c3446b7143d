// Every network path of the game against a real web server (nginx over HTTPS, trusted through the settings)
// and its faults: whatever the server does, the game goes on, no frame waits for the network, and only a
// good answer is taken.
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequests.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/promo/FuLLInster_ImageSaver.h"
#include "game/ads/promo/MyGifHandler.h"
#include "game/rewards/TimeManager.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TestRuntime.h"

using namespace ZemAdSdk;

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Missing parent folders are made first, and an existing file is replaced whole, so a document can
// be rewritten for each run.
void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string; no error is raised.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string encrypted(const std::string& plain) { return StringCipher::Encrypt(plain, AGameUtils::Cipher_Passwords); }

// The seed is fixed, so the "garbage" fault serves the same bytes in every run and a failure can
// be repeated.
std::string randomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// The largest body a request may bring in, 262,144 bytes. The oversized file is made four times as
// long, 1 MiB, so it goes past the cap however the bytes are split up on arrival.
constexpr std::size_t bodyCap = 256 * 1024;

// One server for the whole suite; its files are what each path asks for when nothing goes wrong.
class Server {
public:
    // Built on first use and kept until the process exits, so the cost of starting nginx is paid
    // once. The address functions below call this only when they run; building the lists of paths
    // and faults therefore starts no server.
    static Server& get() {
        static Server server;
        return server;
    }

    std::string trustedAuthorities() const { return (folder_ / "authority.crt").string(); }
    const NginxServer& nginx() const { return *nginx_; }

    // An address nothing listens on.
    std::string refused(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(closedPort_) + path;
    }

private:
    // The process id in the folder name keeps test processes that run side by side apart, and a
    // folder left by an earlier process with the same id is cleared first.
    Server() : folder_(fs::temp_directory_path() / ("stuntline-faults-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        TestAuthority::writeCertificate(trustedAuthorities(), authority_.certificate());
        nginx_ = std::make_unique<NginxServer>(folder_ / "nginx", authority_);
        const fs::path www = nginx_->root();
        writeFile(www / "garbage.bin", randomBytes(4096));
        writeFile(www / "site-info.html", "<html><div class=\"site-info\">parked domain</div></html>");
        writeFile(www / "oversized.bin", std::string(4 * bodyCap, 'x'));
        // The splash probes this address; an empty body is all that is served for it.
        writeFile(www / "probe", "");
        writeFile(www / "time", "2026-12-25/10:00:00");
        writeFile(www / "promo/com.promo.anim.gif",
                  readFile(TestRuntime::sourcePath("assets/promo/gif/com.stuntline.promo.drift.gif")));
        writeFile(www / "promo/com.full.picture.png",
                  readFile(TestRuntime::sourcePath("assets/promo/full/com.stuntline.promo.drift.png")));
        writeFile(www / "promo/com.promo.icon.png",
                  readFile(TestRuntime::sourcePath("assets/promo/icons/com.stuntline.promo.drift.png")));
        closedPort_ = NginxServer::freePort();
    }
    ~Server() {
        // The server goes before the folder that holds its files, so nothing is deleted under a
        // running nginx.
        nginx_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    TestAuthority authority_;
    std::unique_ptr<NginxServer> nginx_;
    int closedPort_ = 0;
};

// What a server can do to a request for `path`, as the address the game is given.
struct Fault {
    const char* name;
    // Turns the path of a file into the full address handed to the game. It is called during the
    // test, when the server's ports are known.
    std::function<std::string(const std::string& path)> address;
};

const Fault served{"served", [](const std::string& p) { return Server::get().nginx().trusted(p); }};

std::vector<Fault> faults() {
    // Puts a fault's prefix in front of the path: "/status/500" and "/time" ask for
    // "/status/500/time". The inner function keeps only the pointer, which stays valid because
    // each prefix is a string literal.
    const auto trusted = [](const char* prefix) {
        return [prefix](const std::string& p) { return Server::get().nginx().trusted(prefix + p); };
    };
    return {
        {"refused", [](const std::string& p) { return Server::get().refused(p); }},
        {"404", trusted("/missing")},
        {"500", trusted("/status/500")},
        {"slow past the time-out", trusted("/slow")},
        {"a body that never ends", trusted("/endless")},
        {"oversized", trusted("/oversized")},
        {"garbage", trusted("/garbage")},
        {"the site-info marker", trusted("/site-info")},
        {"untrusted certificate", [](const std::string& p) { return Server::get().nginx().untrusted(p); }},
        {"expired certificate", [](const std::string& p) { return Server::get().nginx().expired(p); }},
        {"redirect to file://", trusted("/redirect/file")},
        {"redirect to ftp://", trusted("/redirect/ftp")},
    };
}

// A world whose web requests trust the test authority and give up quickly.
class FaultRuntime {
public:
    FaultRuntime() {
        // Set before a path starts its first request. With at most 1.5 seconds for a whole
        // request, the slow and endless faults end well inside the 4 real seconds that stepUntil
        // allows.
        WebRequestSettings& settings = rt.runtime().module<WebRequests>().settings();
        settings.trustedAuthorities = Server::get().trustedAuthorities();
        settings.connectTimeoutSeconds = 1.0;
        settings.totalTimeoutSeconds = 1.5;
        settings.maxBodyBytes = bodyCap;
    }

    // Steps frames a little real time apart until `done`, or until both `seconds` of game time and long enough
    // for any request to end have passed; the longest frame is kept.
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        // Game time and real time need not advance together here: a stepped frame can take far
        // less real time than it adds to the game clock. Waiting on game time alone could thus
        // give up while a request is still on its way, and waiting on real time alone could cut a
        // game timer short.
        const float until = Time::time() + seconds;
        const auto requestsEnded = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        // The condition is tested before the first step, so a wait that is already over runs no
        // frame at all.
        while (!done() && (Time::time() < until || std::chrono::steady_clock::now() < requestsEnded)) {
            const auto started = std::chrono::steady_clock::now();
            rt.stepFrames(1);
            // Only the step is timed; the sleep below is left out, so the figure shows how long
            // the game itself held a frame.
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - started);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Asked once more, so a condition that came true in the very last frame still counts.
        return done();
    }

    // Matches a whole log line, not a part of one, so callers must give the text exactly as the
    // game logs it, odd spelling included.
    bool logged(const std::string& text) {
        const auto& lines = rt.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }

    TestRuntime rt;
    std::chrono::steady_clock::duration longestFrame{};
};

// A network path: the file it asks for when all is well, and a run of it against `address` that says whether
// the game took what came back.
struct Path {
    // Also becomes the test's name, once its other characters are replaced by underscores, so two
    // paths must still differ after that.
    const char* name;
    std::string file;
    std::function<bool(FaultRuntime&, const std::string& address)> run;
    // Faults whose body this path takes as it came, because it asks nothing of the bytes.
    std::vector<std::string> takenAsServed;
};

// The start-up splash with the account and online documents at `documents`, a document that names `icon` as
// the first promo icon (fetched once the online document is in): the splash leaves by its timer whatever
// either answers. True when the account document was applied.
bool runSplash(FaultRuntime& f, const std::string& documents, const std::string& icon) {
    // The local documents go into this runtime's own data folder, and the streaming path is
    // pointed there before the scene that reads them is loaded.
    const fs::path streaming = f.rt.dataDir() + "/streaming";
    Application::settings().streamingAssetsPath = streaming.string();
    // Both addresses are the same, so a fault given as `documents` hits the account and the online
    // request alike. The "local-" prefix marks values that came from this file and not from the
    // server.
    writeFile(streaming / "stuntlineUserDetails.xml",
              encrypted(ConfigDocument::complete("local-").set("AUR", documents).set("UR", documents).xml()));
    writeFile(streaming / "stuntlineLoadText.txt", encrypted("Tuning the engine"));
    writeFile(streaming / "LoadText.txt", encrypted("Tuning the engine"));
    // Written anew for each run because it carries that run's icon address. It is served under
    // "/account.xml", so whether the game gets to see it depends on `documents`.
    writeFile(
        Server::get().nginx().root() / "account.xml",
        encrypted(ConfigDocument::complete("served-").set("BackFillEnabled", "true").set("PackageA", icon).xml()));
    // The probe stays on the good server in every run, so that only the request under test meets
    // the fault.
    Corvaniclocal::probeAddress = Server::get().nginx().trusted("/probe");
    BuildProfile profile{"faults", {}};
    profile.scenes = {{"Consent", TestRuntime::sourcePath("assets/scenes/panel/Consent.yaml")},
                      {"Startup", TestRuntime::sourcePath("assets/scenes/startup/Startup.yaml")},
                      {"GifHouseAd", TestRuntime::sourcePath("assets/scenes/houseads/GifHouseAd.yaml")},
                      {"FullHouseAd", TestRuntime::sourcePath("assets/scenes/houseads/FullScreenHouseAd.yaml")},
                      {"AfterSplash", TestRuntime::sourcePath("tests/game/ads/config/fixtures/AfterSplash.yaml")}};
    f.rt.runtime().scenes().setProfile(std::move(profile));
    // Index 1 is "Startup", so the run begins at the splash and skips the consent scene, which
    // still has to hold index 0.
    EXPECT_TRUE(SceneManager::loadScene(1));
    // The 27 seconds are game time. The splash must get there under every fault, so this is
    // checked here and not left to the result.
    EXPECT_TRUE(f.stepUntil([&] { return f.logged("loadnextscene"); }, 27.0f)) << "the splash did not leave";
    // The log line comes before the change of scene has finished; these frames let the next scene
    // become the active one.
    f.rt.stepFrames(2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "AfterSplash");
    return f.logged("Acount type complete");
}

std::vector<Path> paths() {
    return {
        {"account and online documents",
         "/account.xml",
         [](FaultRuntime& f, const std::string& address) {
             // The icon address is a good one, so a failure here can only come from the documents.
             return runSplash(f, address, Server::get().nginx().trusted("/promo/com.promo.icon.png"));
         },
         {}},
        {"promo icons",
         "/promo/com.promo.icon.png",
         [](FaultRuntime& f, const std::string& address) {
             // The reverse of the path above: the documents are good and must be applied in every
             // run, while the icon's address carries the fault.
             EXPECT_TRUE(runSplash(f, Server::get().nginx().trusted("/account.xml"), address));
             // Only the saved file's existence counts, whatever its bytes, which is why garbage
             // and the site-info page are listed as taken.
             return fs::exists(f.rt.dataDir() + "/data/com.promo.icon.png");
         },
         {"garbage", "the site-info marker"}},
        {"time service",
         "/time",
         [](FaultRuntime& f, const std::string& address) {
             auto* manager = f.rt.make("TimeManager")->addComponent<TimeManager>();
             manager->_url = address;
             // The ticket identifies this one ask. Waiting for its end, and not for a time to
             // arrive, lets the wait finish under a fault too.
             const int ticket = manager->startAsk();
             EXPECT_TRUE(f.stepUntil([&] { return manager->askEnded(ticket); }, 5.0f));
             return manager->hasServerTime();
         },
         {}},
        {"GIF house ads",
         "/promo/com.promo.anim.gif",
         [](FaultRuntime& f, const std::string& address) {
             auto* handler = f.rt.make("GifHandler")->addComponent<MyGifHandler>();
             f.rt.stepFrames(1);
             // Raised by hand before the fetch, since the wait below ends when the flag drops:
             // were it still down, the wait would be over before the first frame.
             handler->IsLoadingAnyFromOuterSpace = true;
             handler->GetFromOuterSpace(address);
             EXPECT_TRUE(f.stepUntil([&] { return !handler->IsLoadingAnyFromOuterSpace; }, 5.0f));
             return !handler->IsEmpty();
         },
         {}},
        {"full-screen pictures",
         "/promo/com.full.picture.png",
         [](FaultRuntime& f, const std::string& address) {
             // Set before the component is made, as no fetch is called for here: the component
             // starts its own round when the frames run.
             CorvaneAds::isBackFilledEnabled = true;
             CorvaneAds::arlistfullinster = {address};
             auto* saver = f.rt.make("FullInsterSaver")->addComponent<FuLLInster_ImageSaver>();
             // The result is not checked, since a round may end in either way; the return value
             // below tells whether a picture was taken.
             f.stepUntil(
                 [&] { return saver->is_iterationdone || f.logged("Internet not connected-- couldnot find icon"); },
                 5.0f);
             // Both must hold: the component reports a picture, and the file is really on disk.
             const auto file = FuLLInster_ImageSaver::pictureFile("com.full.picture");
             return saver->is_firstAvailable && file && fs::exists(*file);
         },
         {"garbage", "the site-info marker"}},
    };
}

class NetworkFaults : public ::testing::TestWithParam<Path> {};

}  // namespace

TEST_P(NetworkFaults, AGoodAnswerIsTakenAndEveryFaultLeavesTheGameGoingOn) {
    const Path& path = GetParam();
    {
        // The good run comes first: without it, a path that never took anything would pass the
        // faults that expect a refusal.
        FaultRuntime f;
        EXPECT_TRUE(path.run(f, served.address(path.file))) << "a good answer was not taken";
    }
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        // Each fault gets a fresh runtime, so the log, the longest frame and the settings of one
        // run cannot carry over to the next.
        FaultRuntime f;
        const auto& asServed = path.takenAsServed;
        // The expected result, not the observed one. Entries in takenAsServed are compared with
        // the fault's name by text, so renaming a fault means changing both places.
        const bool taken = std::find(asServed.begin(), asServed.end(), fault.name) != asServed.end();
        EXPECT_EQ(path.run(f, fault.address(path.file)), taken);
        // A frame that waited for the slow server would last until the 1.5 second time-out, so a
        // limit of 1 second exposes it and still leaves room for a busy machine.
        EXPECT_LT(f.longestFrame, std::chrono::seconds(1)) << "a frame waited for the network";
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "full-screen
// pictures" becomes "full_screen_pictures".
INSTANTIATE_TEST_SUITE_P(Paths, NetworkFaults, ::testing::ValuesIn(paths()), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});
