/*
 * Drives WebRequest end to end against a loopback HTTP server and local files, checking the body,
 * status code, error text and progress a caller sees. A test creates a request, then steps frames
 * with short real sleeps until it is done, since the server answers on its own threads in real
 * time. The fixture adds its routes before starting the server, and tests set limits in the
 * WebRequests module before creating the request they apply to. Tests that need no server, or that
 * end the runtime early, build their own TestRuntime.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequests.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Steps frames a millisecond of real time apart (libcurl's clocks are real) until the request is done.
bool stepUntilDone(TestRuntime& rt, const WebRequest& request, int maxFrames = 10000) {
    // The frame limit turns a request that never finishes into a failed check instead of a hang.
    // With the 1 ms sleeps, 10000 frames give it at least ten seconds.
    for (int i = 0; i < maxFrames && !request.isDone(); ++i) {
        rt.stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.isDone();
}

// Covers 0 to 255 in order, so a body cut at a zero byte or altered as text would not compare
// equal.
std::vector<std::uint8_t> everyByteValue() {
    std::vector<std::uint8_t> bytes(256);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

// A port bound on 127.0.0.1 that nothing listens on: connections to it are refused.
class ClosedPort {
public:
    // Binds without ever calling listen(), which is why connections are refused. Holding the
    // descriptor open keeps the port reserved, so no other process can start listening on it
    // during the test.
    ClosedPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in the address is still 0, which asks the kernel to pick a free one;
        // getsockname() then reads back which one it chose.
        bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(fd_); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        addRoutes(server.routes());
        server.start();
    }

    // Starts a request for a path on the test server and steps it to its end. A request that never
    // finishes is reported with its path but still returned, so the caller's own checks run as
    // well.
    std::shared_ptr<WebRequest> fetch(const std::string& path) {
        auto request = WebRequest::get(server.url(path));
        EXPECT_TRUE(stepUntilDone(rt, *request)) << path;
        return request;
    }

    // Returns a reference, so a test writes straight into the module's settings. GoogleTest builds
    // a new fixture for each test, and with it a new runtime, so a changed limit does not carry
    // over.
    WebRequestSettings& settings() { return rt.runtime().module<WebRequests>().settings(); }

    // Members are destroyed in reverse order, so the runtime goes first and ends its running
    // requests while the server is still up. The server's destructor then cuts paused handlers
    // short and joins its thread; declare the two in this order.
    LoopbackServer server;
    TestRuntime rt;

private:
    void addRoutes(httplib::Server& routes) {
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, world", "text/plain");
        });
        routes.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            const auto bytes = everyByteValue();
            // The length is passed explicitly because the first byte is zero, which would end a C
            // string at once.
            res.set_content(reinterpret_cast<const char*>(bytes.data()), bytes.size(), "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            // The delay comes from the query, so ms=300 holds the answer back for 300 ms. stoi
            // throws on text that is not a number, so every address for this route must carry ms.
            server.pause(std::stoi(req.get_param_value("ms")));
            res.set_content("late", "text/plain");
        });
        routes.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // A body set in one piece is sent with its length declared, so the client can know the
            // size before the data arrives.
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        routes.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            // Chunked encoding declares no length, so the client can only count bytes as they
            // come. For a total of 1000 the pieces are 256, 256, 256 and 232 bytes.
            res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
                const std::string piece(std::min<size_t>(256, total - offset), 'x');
                sink.write(piece.data(), piece.size());
                // The library keeps asking for more until done() is called, so without it the
                // response would never end.
                if (offset + piece.size() == total) sink.done();
                return true;
            });
        });
        routes.Get("/half-then-rest", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2000, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
                // The first call, at offset 0, writes 1000 of the declared 2000 bytes at once. The
                // second, at offset 1000, waits first, which leaves about 300 ms in which exactly
                // half the body has been sent.
                if (offset > 0) server.pause(300);
                const std::string half(1000, 'x');
                sink.write(half.data(), half.size());
                return true;
            });
        });
        routes.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The number is the count of redirects still to come: /redirect/3 leads to 2, 1 and
            // then 0, which answers with the text.
            const int hops = std::stoi(req.matches[1]);
            if (hops == 0)
                res.set_content("arrived", "text/plain");
            else
                res.set_redirect("/redirect/" + std::to_string(hops - 1));
        });
        // The address first requested is plain HTTP, so the file address is met only when the
        // redirect is followed.
        routes.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    }
};

TEST_F(WebRequestTest, OkResponseGivesTextBytesAndCode) {
    const auto text = fetch("/hello");
    EXPECT_EQ(text->text(), "hello, world");
    EXPECT_EQ(text->responseCode(), 200);
    EXPECT_EQ(text->error(), "");
    EXPECT_FALSE(text->isNetworkError());
    EXPECT_FALSE(text->isHttpError());
    EXPECT_FLOAT_EQ(text->downloadProgress(), 1.0f);

    EXPECT_EQ(fetch("/bytes")->bytes(), everyByteValue());
}

// A 404 is still a completed exchange, so it counts as an HTTP error and not as a network error.
// The status line becomes the error text, and the body the server sent stays readable.
TEST_F(WebRequestTest, HttpErrorGivesStatusLineCodeAndKeepsBody) {
    const auto request = fetch("/missing");
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_TRUE(request->isHttpError());
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequestTest, SlowServerPastTotalTimeoutFails) {
    // The limit runs out long before the three-second answer, so the request has to end by itself
    // with no body.
    settings().totalTimeoutSeconds = 0.2;
    const auto request = fetch("/slow?ms=3000");
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, RefusedConnectionFails) {
    // Has to stay alive until the request is done, since the port is reserved only while this
    // object holds it.
    const ClosedPort closed;
    const auto request = WebRequest::get("http://127.0.0.1:" + std::to_string(closed.port()) + "/");
    ASSERT_TRUE(stepUntilDone(rt, *request));
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
    EXPECT_TRUE(request->isNetworkError());
    // No response ever arrived, so there is no status code to report.
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, BodyCapHoldsWithAndWithoutDeclaredLength) {
    settings().maxBodyBytes = 1000;
    // The cap is inclusive: exactly 1000 bytes fit and 1001 do not. The chunked cases have no
    // declared length to reject early, so there the cap must hold against the bytes received.
    struct Case {
        const char* path;
        bool fits;
    } cases[] = {{"/sized/1000", true}, {"/sized/1001", false}, {"/chunked/1000", true}, {"/chunked/5000", false}};
    for (const Case& c : cases) {
        const auto request = fetch(c.path);
        if (c.fits) {
            EXPECT_EQ(request->error(), "") << c.path;
            EXPECT_EQ(request->bytes().size(), 1000u) << c.path;
        } else {
            EXPECT_EQ(request->error(), "Received more data than the body cap") << c.path;
            EXPECT_TRUE(request->isNetworkError()) << c.path;
            // Data that arrived before the cap was hit must not be left readable as if it were the
            // whole body.
            EXPECT_TRUE(request->bytes().empty()) << c.path;
        }
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    // /redirect/3 needs exactly three hops and arrives; /redirect/4 needs a fourth and fails.
    settings().maxRedirects = 3;
    EXPECT_EQ(fetch("/redirect/3")->text(), "arrived");
    const auto tooMany = fetch("/redirect/4");
    EXPECT_EQ(tooMany->error(), "Redirect limit exceeded");
    EXPECT_TRUE(tooMany->isNetworkError());
}

TEST_F(WebRequestTest, RedirectToLocalFileIsRefused) {
    const auto request = fetch("/to-file");
    // The text differs from the "Unsupported URL scheme: file" given for a file address passed in
    // directly, because this refusal comes after the transfer has begun.
    EXPECT_EQ(request->error(), "Unsupported protocol");
    EXPECT_TRUE(request->bytes().empty());
}

TEST_F(WebRequestTest, SlowAnswerNeverHoldsUpAFrame) {
    const auto request = WebRequest::get(server.url("/slow?ms=1000"));
    // Stepped without sleeping, so the frames should be over well before the server's one second
    // is up. If a frame waited for the answer, the request would already be done at the next
    // check.
    rt.stepFrames(200);
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(stepUntilDone(rt, *request));
    EXPECT_EQ(request->text(), "late");
}

// Headless runs hold the clock while a request is in flight: the answer comes within one frame of game
// time however long it takes in wall time, up to the request's own time-out; one without a time-out is not
// waited for.
TEST_F(WebRequestTest, AHeldClockWaitsForTheAnswerUpToItsTimeOut) {
    rt.runtime().setHoldsClockForPendingWork(true);
    const auto answered = WebRequest::get(server.url("/slow?ms=300"));
    // A single step has to cover the whole 300 ms of wall time, while the frame count below moves
    // on by just one.
    rt.stepFrames(1);
    EXPECT_TRUE(answered->isDone());
    EXPECT_EQ(answered->text(), "late");
    EXPECT_EQ(Time::frameCount(), 1);

    // The limit also bounds the held frame: it ends after about 0.2 seconds with a time-out, not
    // after the server's three.
    rt.runtime().module<WebRequests>().settings().totalTimeoutSeconds = 0.2;
    const auto timedOut = WebRequest::get(server.url("/slow?ms=3000"));
    rt.stepFrames(1);
    EXPECT_TRUE(timedOut->isDone());
    EXPECT_EQ(timedOut->error(), "Request timeout");

    // Zero means no time-out, so the step returns with the request still running.
    rt.runtime().module<WebRequests>().settings().totalTimeoutSeconds = 0.0;
    const auto unlimited = WebRequest::get(server.url("/slow?ms=3000"));
    rt.stepFrames(1);
    EXPECT_FALSE(unlimited->isDone());
    unlimited->abort();
}

TEST_F(WebRequestTest, ProgressFollowsTheDeclaredLength) {
    const auto request = WebRequest::get(server.url("/half-then-rest"));
    // Stops at the first sign of progress, which falls inside the server's pause. Stepping until
    // done would skip past the half-way state: 1000 of 2000 bytes is 0.5.
    for (int i = 0; i < 5000 && request->downloadProgress() == 0.0f; ++i) {
        rt.stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.5f);
    ASSERT_TRUE(stepUntilDone(rt, *request));
    EXPECT_EQ(request->bytes().size(), 2000u);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    const auto request = WebRequest::get(server.url("/slow?ms=3000"));
    rt.stepFrames(2);
    request->abort();
    // No frame is stepped after abort(), so the call itself must settle the state and take the
    // request off the running count.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(rt.runtime().module<WebRequests>().runningCount(), 0u);
}

// Awaits a request from a coroutine begun in Start() and stores the text when it resumes. The url
// has to be set before the first frame is stepped, because the coroutine reads it as it begins.
class AwaitsRequest : public MonoBehaviour {
public:
    std::string url;
    std::string received;

    void Start() override { startCoroutine(fetch()); }

private:
    Routine fetch() {
        const auto request = WebRequest::get(url);
        // The local shared_ptr lives in the coroutine's frame, so the request stays alive while
        // the routine is suspended.
        co_await request;
        received = request->text();
    }
};

TEST_F(WebRequestTest, RoutineAwaitsTheRequest) {
    auto* fetcher = rt.make("Fetcher")->addComponent<AwaitsRequest>();
    fetcher->url = server.url("/hello");
    // The test holds no handle on the request, so it watches for the stored text instead.
    for (int i = 0; i < 5000 && fetcher->received.empty(); ++i) {
        rt.stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher->received, "hello, world");
}

TEST(WebRequestRuntimeEnd, RunningRequestIsAbortedWhenTheRuntimeEnds) {
    LoopbackServer server;
    server.routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& res) {
        server.pause(3000);
        res.set_content("late", "text/plain");
    });
    server.start();
    // Declared outside the block so that it outlives the runtime and can be examined afterwards.
    std::shared_ptr<WebRequest> request;
    {
        TestRuntime rt;
        request = WebRequest::get(server.url("/slow"));
        rt.stepFrames(2);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    // The runtime is gone by now, so a repeated abort() must do without it.
    request->abort();
}

TEST(WebRequestFiles, ShippedFileUrlsAndAbsolutePathsReadTheFile) {
    TestRuntime rt;
    // The "!" and the space make the two forms of the path differ. The URL carries them as %21 and
    // %20 and has to be decoded, while the absolute path is taken as it stands.
    const std::string path = rt.dataDir() + "/base.apk!/assets/level 1.txt";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // request reads it.
    std::ofstream(path) << "track data";
    struct Case {
        std::string url;
        std::string text, error;
    } cases[] = {
        {"file://" + rt.dataDir() + "/base.apk%21/assets/level%201.txt", "track data", ""},
        {path, "track data", ""},
        {rt.dataDir() + "/absent.txt", "", "Cannot read file"},
    };
    for (const Case& c : cases) {
        const auto request = WebRequest::getShippedFile(c.url);
        ASSERT_TRUE(stepUntilDone(rt, *request)) << c.url;
        EXPECT_EQ(request->text(), c.text) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_EQ(request->isNetworkError(), !c.error.empty()) << c.url;
    }
}

TEST(WebRequestFiles, FileOverTheBodyCapIsRefused) {
    TestRuntime rt;
    // The file written below holds 20 bytes, so the cap applies to local files as it does to
    // downloads.
    rt.runtime().module<WebRequests>().settings().maxBodyBytes = 4;
    const std::string path = rt.dataDir() + "/big.txt";
    std::ofstream(path) << "more than four bytes";
    const auto request = WebRequest::getShippedFile(path);
    ASSERT_TRUE(stepUntilDone(rt, *request));
    EXPECT_EQ(request->error(), "Received more data than the body cap");
}

// An address from a document or the network never reads a local file: libcurl reads one synchronously, so a
// FIFO would stall the frame for good and any readable file would be copied.
TEST(WebRequestSchemes, AddressesReadNoLocalFileAndShippedFilesNoAddress) {
    TestRuntime rt;
    const std::string path = rt.dataDir() + "/secret.txt";
    std::ofstream(path) << "secret";
    // The requests are made while this array is built and no frame is stepped before the checks,
    // so each refusal must come from the call itself. FILE is reported as file: the scheme is
    // matched without regard to case.
    struct Case {
        std::shared_ptr<WebRequest> request;
        const char* error;
    } cases[] = {
        {WebRequest::get("file://" + path), "Unsupported URL scheme: file"},
        {WebRequest::get("FILE://" + path), "Unsupported URL scheme: file"},
        {WebRequest::get(path), "Unsupported URL: a local path"},
        {WebRequest::get("file:///dev/stdin"), "Unsupported URL scheme: file"},
        {WebRequest::getShippedFile("http://127.0.0.1:9/x"), "Not a shipped file: http://127.0.0.1:9/x"},
        {WebRequest::getShippedFile("relative/path"), "Not a shipped file: relative/path"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.request->isDone()) << c.request->url();
        EXPECT_EQ(c.request->error(), c.error) << c.request->url();
        EXPECT_TRUE(c.request->bytes().empty()) << c.request->url();
    }
    // A refused request is never counted as running, so it leaves nothing to step or abort.
    EXPECT_EQ(rt.runtime().module<WebRequests>().runningCount(), 0u);
}

TEST(WebRequestSchemes, OtherSchemesAreRefusedAtOnce) {
    TestRuntime rt;
    // A scheme does not need slashes after it, so mailto is refused by name, while
    // example.com/page has none and counts as malformed.
    struct Case {
        const char* url;
        const char* error;
    } cases[] = {
        {"ftp://127.0.0.1/file.txt", "Unsupported URL scheme: ftp"},
        {"FTP://127.0.0.1/file.txt", "Unsupported URL scheme: ftp"},
        {"gopher://127.0.0.1/", "Unsupported URL scheme: gopher"},
        {"mailto:rider@example.com", "Unsupported URL scheme: mailto"},
        {"example.com/page", "Malformed URL: no scheme"},
        {"", "Malformed URL: no scheme"},
    };
    for (const Case& c : cases) {
        const auto request = WebRequest::get(c.url);
        // As no frame has been stepped, the error must already be set when get() returns.
        EXPECT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_TRUE(request->isNetworkError()) << c.url;
    }
    EXPECT_EQ(rt.runtime().module<WebRequests>().runningCount(), 0u);
}

}  // namespace
