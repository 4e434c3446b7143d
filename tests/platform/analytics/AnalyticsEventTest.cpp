/*
 * Checks which of two analytics SDKs hears an event, and that the list in memory, the JSON lines
 * file and the log agree on it. AnalyticsEvent addresses both SDKs, while the calls on FacebookSdk
 * and FlurryAnalytics reach one each, and the Facebook side takes nothing until it is initialised.
 */
#include "platform/analytics/AnalyticsEvent.h"

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/FacebookSdk.h"
#include "platform/analytics/FlurryAnalytics.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A file that cannot be opened gives an empty list, which the size check in the test then reports.
std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The order of the calls matters: "Level-1" comes before init(), is refused and leaves no record,
// so five calls give four events.
TEST(AnalyticsEvent, TheFacebookHalfWaitsForItsSdkAndFlurryAlwaysHears) {
    TestRuntime rt;
    AnalyticsEvent::send("InGame XML Available");
    EXPECT_FALSE(FacebookSdk::logAppEvent("Level-1"));
    bool initCompleted = false;
    FacebookSdk::init([&] { initCompleted = true; });
    AnalyticsEvent::send("Consent Check");
    EXPECT_TRUE(FacebookSdk::logAppEvent("fb_mobile_level_achieved"));
    FlurryAnalytics::logEvent("Level Fail");
    EXPECT_TRUE(initCompleted);

    struct Expected {
        const char* name;
        bool fb, flurry;
    } expected[] = {{"InGame XML Available", false, true},
                    {"Consent Check", true, true},
                    {"fb_mobile_level_achieved", true, false},
                    {"Level Fail", false, true}};
    const auto& events = AnalyticsRecorder::events();
    const auto lines = fileLines(Application::persistentDataPath() + "/analytics.jsonl");
    ASSERT_EQ(events.size(), 4u);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].name);
        EXPECT_EQ(events[i].fb, expected[i].fb) << expected[i].name;
        EXPECT_EQ(events[i].flurry, expected[i].flurry) << expected[i].name;
        EXPECT_EQ(lines[i], std::string("{\"name\":\"") + expected[i].name +
                                "\",\"fb\":" + (expected[i].fb ? "true" : "false") +
                                ",\"flurry\":" + (expected[i].flurry ? "true" : "false") + "}");
    }
    EXPECT_TRUE(rt.log().contains("Analytics event \"Consent Check\" (facebook sent, flurry sent)"));
}

// The SDK state is reached through static calls, so the first runtime must end before the second
// starts, to show that nothing carries over. The application ids go back to a single empty entry.
TEST(AnalyticsEvent, EachRuntimeStartsWithNothingRecordedAndTheSdkDown) {
    {
        TestRuntime rt;
        FacebookSdk::init();
        FacebookSdk::appIds()[0] = "123";
        AnalyticsEvent::send("x");
    }
    TestRuntime rt;
    EXPECT_TRUE(AnalyticsRecorder::events().empty());
    EXPECT_FALSE(FacebookSdk::isInitialized());
    EXPECT_EQ(FacebookSdk::appIds(), std::vector<std::string>{""});
}
