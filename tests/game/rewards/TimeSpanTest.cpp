/*
 * Checks which hours:minutes:seconds strings parse into a number of seconds and which are refused.
 */
#include "game/rewards/TimeSpan.h"

#include <gtest/gtest.h>

TEST(TimeSpan, ReadsHoursMinutesAndSecondsAndRefusesAnythingElse) {
    // Hours may reach 24, but minutes and seconds must stay below 60: 23:59:59 is 23 x 3600 + 59 x
    // 60 + 59 = 86399, while 10:60:00 is refused.
    struct Case {
        const char* text;
        double seconds;  // < 0: refused
    } cases[] = {{"10:00:00", 36000}, {"1:0:0", 3600},  {"24:0:0", 86400}, {"00:00:07.25", 7.25},
                 {"23:59:59", 86399}, {"", -1},         {"10:00", -1},     {"10:60:00", -1},
                 {"10:00:60", -1},    {"-1:00:00", -1}, {"+1:00:00", -1},  {"1:00:00:00", -1},
                 {"1e3:00:00", -1},   {"10:00:0x", -1}, {" 10:00:00", -1}, {"999999999999:0:0", -1}};
    for (const Case& c : cases) {
        const auto span = TimeSpan::parse(c.text);
        if (c.seconds < 0) {
            EXPECT_FALSE(span) << c.text;
        } else {
            ASSERT_TRUE(span) << c.text;
            EXPECT_DOUBLE_EQ(span->totalSeconds(), c.seconds) << c.text;
        }
    }
}
