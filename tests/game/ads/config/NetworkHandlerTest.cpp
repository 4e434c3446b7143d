/*
 * Runs the network handler against a local HTTP server and checks what its delegate is told. The
 * fixture registers the answers, starts the server and adds a recording delegate to a game object;
 * a test then creates a handler, gives it an address and steps frames until an answer is recorded.
 * The records are static, so they outlast the delegate and have to be cleared before each test.
 * The last test puts the start-up controller in the delegate's place and follows encrypted
 * documents all the way into the configuration store.
 */
#include "game/ads/config/NetworkHandler.h"

#include "engine/core/Object.h"
#include "engine/net/WebRequests.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/config/StringCipher.h"
#include "game/ads/config/UtilsZemSdk.h"
#include "game/startup/Corvaniclocal.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace ZemAdSdk;

namespace {

// Records outside itself, so a destroyed delegate's silence can be checked.
class RecordingDelegate : public ZEMNetworkHandlerDelegate {
public:
    static inline std::vector<std::string> failures, successes;
    void NetworkCallFailure(const std::string& errorMsg) override { failures.push_back(errorMsg); }
    void NetworkCallSuccess(const std::string& data) override { successes.push_back(data); }
};

class NetworkHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingDelegate::failures.clear();
        RecordingDelegate::successes.clear();
        // "ENCRYPTED" is just a marker: the handler passes the body on as it came, and decrypting
        // is left to the delegate.
        server.routes().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ENCRYPTED", "text/plain");
        });
        server.routes().Get("/site-info", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("site-info", "text/html");
        });
        // A page that merely contains "site-info" is treated like one that consists of it. The
        // capitals route below shows that the search respects case, since "SITE-INFO" is delivered
        // as a success.
        server.routes().Get("/parked", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><div class=\"site-info\">parked domain</div></html>", "text/html");
        });
        server.routes().Get("/capitals", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("SITE-INFO", "text/plain");
        });
        // Holds the answer back for 300 ms, leaving time to destroy the delegate while the request
        // is under way.
        server.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.pause(300);
            res.set_content("late", "text/plain");
        });
        server.start();
        delegate = rt.make("Main Camera")->addComponent<RecordingDelegate>();
    }

    // Steps frames a millisecond of real time apart until `done` holds.
    bool stepUntil(const std::function<bool()>& done) {
        // Requests take real time while frames are stepped by hand, so each frame is followed by a
        // short sleep. The loop gives up after 5000 steps, and the final call to done() then
        // returns false instead of hanging the test.
        for (int i = 0; i < 5000 && !done(); ++i) {
            rt.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The address has to be in place before setPackage, which is the call that sets the request
    // going.
    std::shared_ptr<NetworkHandler> fetch(const std::string& url) {
        auto handler = NetworkHandler::create(delegate);
        handler->url = url;
        handler->setPackage("ignored");
        return handler;
    }

    static bool delivered() { return RecordingDelegate::failures.size() + RecordingDelegate::successes.size() > 0; }

    // Declared before the runtime and therefore destroyed after it, so the server is still there
    // while the runtime shuts down.
    LoopbackServer server;
    TestRuntime rt;
    RecordingDelegate* delegate = nullptr;
};

}  // namespace

TEST_F(NetworkHandlerTest, DeliversEachOutcomeOnceAndLetsGoOfTheDelegate) {
    struct Case {
        std::string url;
        bool success;
        // Compared as a prefix. For the refused connection it is empty and matches any text,
        // because the wording of that error is not fixed here.
        std::string message;  // the body, or the start of the error
    } cases[] = {
        {server.url("/doc"), true, "ENCRYPTED"},
        {server.url("/capitals"), true, "SITE-INFO"},
        {server.url("/site-info"), false, "No Ad File Found"},
        {server.url("/parked"), false, "No Ad File Found"},
        {server.url("/missing"), false, "HTTP/1.1 404"},
        {"http://127.0.0.1:1/refused", false, ""},
    };
    for (const Case& c : cases) {
        RecordingDelegate::failures.clear();
        RecordingDelegate::successes.clear();
        const auto handler = fetch(c.url);
        ASSERT_TRUE(stepUntil([&] { return delivered(); })) << c.url;
        // Extra frames after the first answer give a second, unwanted delivery the chance to show
        // up in the counts.
        rt.stepFrames(3);
        const auto& received = c.success ? RecordingDelegate::successes : RecordingDelegate::failures;
        ASSERT_EQ(received.size(), 1u) << c.url;
        EXPECT_EQ(RecordingDelegate::failures.size() + RecordingDelegate::successes.size(), 1u) << c.url;
        EXPECT_EQ(received[0].rfind(c.message, 0), 0u) << c.url << ": " << received[0];
        // The test still holds the handler, so the empty delegate is the handler's own doing after
        // it has answered.
        EXPECT_FALSE(handler->networkDelegate) << c.url;
    }
}

TEST_F(NetworkHandlerTest, TheAddressFollowsTheKindOfTheNextDocument) {
    CorvaneAds::UR = "https://online.example/doc";
    CorvaneAds::AUR = "https://account.example/doc";
    const std::pair<XML, std::string> cases[] = {
        {XML::Global, CorvaneAds::UR}, {XML::AGlobal, CorvaneAds::AUR}, {XML::Local, ""}};
    // The shipped document is not fetched, so the Local kind gives an empty address.
    for (const auto& [kind, url] : cases) {
        Corvaniclocal::xmltype = kind;
        auto handler = NetworkHandler::create(delegate);
        handler->seturl();
        EXPECT_EQ(handler->url, url) << static_cast<int>(kind);
    }
}

TEST_F(NetworkHandlerTest, OfflineItNeitherRequestsNorAnswers) {
    // Has to be set before the fetch, as the handler looks at reachability when it is told to
    // start.
    Application::settings().reachability = NetworkReachability::NotReachable;
    fetch(server.url("/doc"));
    EXPECT_EQ(rt.runtime().module<WebRequests>().runningCount(), 0u) << "no request was made";
    rt.stepFrames(3);
    EXPECT_TRUE(rt.log().contains("Internet Not Available..."));
    EXPECT_FALSE(delivered());
}

TEST_F(NetworkHandlerTest, ADelegateDestroyedBeforeTheAnswerHearsNothing) {
    const auto handler = fetch(server.url("/slow"));
    rt.stepFrames(1);
    Object::destroy(&delegate->gameObject());
    rt.stepFrames(1);
    // Waiting for the server to send and then for the request to finish makes sure that an answer
    // did arrive. Otherwise the silence checked below could simply mean that it was still on its
    // way.
    ASSERT_TRUE(server.waitUntilSent(1));
    ASSERT_TRUE(stepUntil([&] { return rt.runtime().module<WebRequests>().runningCount() == 0; }));
    rt.stepFrames(3);
    EXPECT_FALSE(delivered());
}

TEST_F(NetworkHandlerTest, StartUpControllerAppliesTheAccountThenTheOnlineDocument) {
    const std::string password = AGameUtils::Cipher_Passwords;
    const std::string account =
        StringCipher::Encrypt(ConfigDocument::complete("account-").set("BackFillEnabled", "true").xml(), password);
    const std::string online = StringCipher::Encrypt(ConfigDocument::complete("online-").xml(), password);
    server.routes().Get("/account.xml", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(account, "text/plain");
    });
    server.routes().Get(
        "/online.xml", [&](const httplib::Request&, httplib::Response& res) { res.set_content(online, "text/plain"); });
    // Driven by hand here: the controller's own start-up sequence stays closed.
    Corvaniclocal::onetimecall = false;
    // Points the controller's connection probe at the local server, so the test does not depend on
    // an outside network.
    Corvaniclocal::probeAddress = server.url("/doc");
    auto* controller = rt.make("Controller")->addComponent<Corvaniclocal>();
    CorvaneAds::AUR = server.url("/account.xml");
    CorvaneAds::UR = server.url("/online.xml");
    Corvaniclocal::xmltype = XML::AGlobal;

    const auto config = [&] {
        // A new handler is made for every fetch because a handler lets go of its delegate once it
        // has answered. The current kind decides which of the two addresses it uses.
        CorvaneAds::setConfig(false, AGameUtils::PACKAGE_NAME, "", "1", NetworkHandler::create(controller), 1);
    };
    config();
    // The kind turns Global once the account document has been fetched, decrypted and applied, so
    // the next config() asks for the online document.
    ASSERT_TRUE(stepUntil([] { return Corvaniclocal::xmltype == XML::Global; }));
    EXPECT_EQ(CorvaneAds::PackageA, "https://promo.example/account-icons/app.A.png");
    // Being 0 here, the counter can reach 2 below only through the second fetch.
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 0);
    config();
    ASSERT_TRUE(stepUntil([] { return CorvaneAds::isadIDS_loadcounter == 2; }));
    EXPECT_EQ(AdIDs::AdmobBannerID, "online-AdmobBanner");
    EXPECT_EQ(AdIDs::AppBundleID, "1");
}
