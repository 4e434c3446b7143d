/*
 * Feeds short script texts to SimulatorScript::parse and checks what comes back: a list of
 * commands in script order, or no list and a message in the error string passed in. The first test
 * reads one script that holds all the verbs; the second puts one bad line at a time between two
 * good ones.
 */
#include "app/stuntline-ads/SimulatorScript.h"

#include <gtest/gtest.h>

namespace {

using Verb = SimulatorScript::Verb;

TEST(SimulatorScript, ReadsEveryVerbAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto commands = SimulatorScript::parse(
        "# a comment\n"
        "wait 1.5   # trailing comment\n"
        "\n"
        "request EXIT\n"
        "warn GP\n"
        "splash\nvideo\nbanner\nhide-banner\n"
        "native Panal\n"
        "loaded fb interstitial true\n"
        "fill unityads rewarded 0.25\r\n"
        "cursor -3\n"
        "timescale 0\n",
        error);
    // The assertion ends the test here on a failed parse, before the result is dereferenced below.
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 12u);
    const auto& c = *commands;
    EXPECT_EQ(c[0].verb, Verb::Wait);
    EXPECT_EQ(c[0].number, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].placement, SimulatorScript::Placement::Exit);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].verb, Verb::Warn);
    EXPECT_EQ(c[2].placement, SimulatorScript::Placement::Gp);
    EXPECT_EQ(c[6].verb, Verb::HideBanner);
    EXPECT_EQ(c[7].tag, "Panal");
    EXPECT_EQ(c[8].network, AdNetwork::Facebook);
    EXPECT_EQ(c[8].format, AdFormat::Interstitial);
    EXPECT_TRUE(c[8].loaded);
    EXPECT_EQ(c[9].network, AdNetwork::UnityAds);
    // This line ends in a carriage return and newline, and the number must still be read.
    EXPECT_EQ(c[9].number, 0.25);
    EXPECT_EQ(c[10].number, -3);
    EXPECT_EQ(c[11].verb, Verb::Timescale);
}

// Each bad line is reported with its number; nothing after it is read.
TEST(SimulatorScript, ABadLineIsAnErrorWithItsNumber) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "2: unknown command 'jump'"},
        {"wait", "2: wait takes 1 argument, not 0"},
        {"wait -1", "2: the wait must be a number from 0 to 86400, not '-1'"},
        {"wait 1e999", "2: the wait must be a number from 0 to 86400, not '1e999'"},
        {"wait 2s", "2: the wait must be a number from 0 to 86400, not '2s'"},
        {"request gp", "2: the placement is SELECTION, GP or EXIT, not 'gp'"},
        {"splash now", "2: splash takes 0 arguments, not 1"},
        {"loaded admob interstitial yes", "2: loaded takes true or false, not 'yes'"},
        {"loaded mopub interstitial true", "2: unknown network 'mopub'"},
        {"fill admob video 1", "2: unknown format 'video'"},
        {"fill unityads native 1", "2: unityads serves no native ads"},
        {"fill fb banner 1.5", "2: the fill must be a number from 0 to 1, not '1.5'"},
        {"cursor 1.5", "2: the cursor must be a whole number, not '1.5'"},
        {"cursor 99999999999", "2: the cursor must be a whole number, not '99999999999'"},
        {"timescale 101", "2: the time scale must be a number from 0 to 100, not '101'"},
        {"native", "2: native takes 1 argument, not 0"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The bad line is always the second, hence the "2:" that opens each message.
        EXPECT_FALSE(SimulatorScript::parse(std::string("wait 1\n") + c.line + "\nbanner\n", error)) << c.line;
        // Only the start is compared, so a message may say more after it. An error shorter than
        // expected fails the comparison without throwing.
        EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << c.line;
    }
}

}  // namespace
