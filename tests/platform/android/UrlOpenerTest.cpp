/*
 * Checks which links UrlOpener passes to a launcher, in what form, and which it only records.
 * LaunchRecorder takes the place of the system opener, so apart from the last test no process is
 * started through it.
 */
#include "platform/android/UrlOpener.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the system opener; restores "no launcher" when the test ends.
class LaunchRecorder {
public:
    // The launcher keeps a pointer to this object, which is why copying is deleted and the
    // destructor replaces the launcher before the list goes away.
    LaunchRecorder() {
        UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return true;
        });
    }
    ~LaunchRecorder() { UrlOpener::setLauncher({}); }
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    std::vector<std::vector<std::string>> launches;
};

TestRuntime::Options desktop() {
    TestRuntime::Options options;
    options.platform = RuntimePlatform::Desktop;
    return options;
}

}  // namespace

// Market links are turned into Play Store web addresses, and shell characters arrive unchanged
// inside one argument. The scheme must stand at the very start and in lower case, so "-https:" and
// "HTTPS:" are not opened. Five of the ten links are launched, but all ten are recorded.
TEST(UrlOpener, OnADesktopOnlyWebLinksReachTheSystemOpenerAsOneArgument) {
    TestRuntime rt(desktop());
    LaunchRecorder recorder;
    const std::string hostile = "https://example.com/?q=1;rm -rf ~ $(reboot) `id` | cat";
    struct Case {
        std::string url;
        std::string opened;  // empty: not handed on
    } cases[] = {
        {"https://example.com/a b", "https://example.com/a b"},
        {"http://example.com", "http://example.com"},
        {hostile, hostile},
        {"market://details?id=com.example.rally", "https://play.google.com/store/apps/details?id=com.example.rally"},
        {"market://search?q=pub:Stuntline", "https://play.google.com/store/search?q=pub:Stuntline"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"-https://example.com", ""},
        {"HTTPS://example.com", ""},
        {"market://other", ""},
    };
    std::vector<std::vector<std::string>> expected;
    std::vector<std::string> recorded;
    for (const Case& c : cases) {
        UrlOpener::openURL(c.url);
        recorded.push_back(c.url);
        if (!c.opened.empty()) expected.push_back({"xdg-open", c.opened});
    }
    EXPECT_EQ(recorder.launches, expected);
    EXPECT_EQ(UrlOpener::openedUrls(), recorded);
    EXPECT_TRUE(rt.log().contains("not a web link, not opened: file:///etc/passwd"));
}

// The first half has a launcher but runs on the default platform; the second is a desktop after
// the recorder has removed its launcher. Application::openURL reaches the record only once
// install() has been called.
TEST(UrlOpener, OnAndroidAndWithoutALauncherLinksAreOnlyRecorded) {
    {
        TestRuntime rt;
        LaunchRecorder recorder;
        UrlOpener::openURL("https://example.com");
        EXPECT_TRUE(recorder.launches.empty());
        EXPECT_EQ(UrlOpener::openedUrls(), std::vector<std::string>{"https://example.com"});
    }
    TestRuntime rt(desktop());
    EXPECT_TRUE(UrlOpener::openedUrls().empty());
    UrlOpener::install();
    Application::openURL("https://example.com/x");
    EXPECT_EQ(UrlOpener::openedUrls(), std::vector<std::string>{"https://example.com/x"});
}

// The program "true" ignores its arguments and succeeds. A shell would split the address at the
// semicolon and run "false" last, turning the result into a failure. A program that does not exist
// gives false.
TEST(UrlOpener, TheSystemLauncherSpawnsWithoutAShell) {
    const UrlOpener::Launcher launch = UrlOpener::systemLauncher();
    EXPECT_TRUE(launch({"true", "https://example.com/?a=1;false"}));
    EXPECT_FALSE(launch({"/nonexistent/opener", "https://example.com"}));
}
