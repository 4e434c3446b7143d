/*
 * Checks how the YAML text of a sandbox profile becomes settings for each network and format, and
 * how a bad text is reported. Reading returns false on failure and puts the message, led by the
 * file name, into the error argument.
 */
#include "platform/ads/SandboxProfile.h"

#include <gtest/gtest.h>

// The AdMob entry sets only fill and latency, so its show time of 3 and its skipped result come
// from the defaults. Facebook is not in the text and takes all its values from there. A list and a
// single number end up in different fields, so an empty sequence means that the probability
// counts.
TEST(SandboxProfile, NetworksTakeWhatTheyDoNotSayFromTheDefaults) {
    SandboxProfile p;
    std::string error;
    ASSERT_TRUE(
        SandboxProfile::readText("seed: 42\n"
                                 "defaults: {fill: 0.25, latency: 1, show: 3, result: skipped}\n"
                                 "networks:\n"
                                 "  admob:\n"
                                 "    interstitial: {fill: [fail, ok], latency: 0.5}\n",
                                 "p.yaml", p, error))
        << error;
    EXPECT_EQ(p.seed, 42u);
    const auto& admob = p.behaviour(AdNetwork::AdMob, AdFormat::Interstitial);
    EXPECT_EQ(admob.fill.sequence, (std::vector<bool>{false, true}));
    EXPECT_DOUBLE_EQ(admob.latency, 0.5);
    EXPECT_DOUBLE_EQ(admob.show, 3);
    EXPECT_EQ(admob.result, AdResult::Skipped);
    const auto& fb = p.behaviour(AdNetwork::Facebook, AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(fb.fill.probability, 0.25);
    EXPECT_TRUE(fb.fill.sequence.empty());
}

TEST(SandboxProfile, ABadKeyNetworkFormatOrValueNamesFileLineAndKey) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"seed: 1\nfil: 2\n", "p.yaml:2: unknown key \"fil\""},
        {"networks:\n  mopub: {}\n", "p.yaml:2: unknown network \"mopub\""},
        {"networks:\n  admob:\n    video: {}\n", "p.yaml:3: unknown format \"video\" in networks.admob"},
        {"networks:\n  chartboost:\n    banner: {}\n", "p.yaml:3: chartboost serves no banner ads"},
        {"networks:\n  fb:\n    native: {fill: 1.5}\n", "p.yaml:3: networks.fb.native.fill is a probability"},
        {"defaults:\n  fill: [ok, maybe]\n", "p.yaml:2: defaults.fill lists only ok and fail"},
        {"defaults:\n  latency: -1\n", "p.yaml:2: defaults.latency is a number of seconds"},
        {"defaults:\n  result: watched\n", "p.yaml:2: defaults.result is finished, skipped or failed"},
        {"defaults:\n  shows: 3\n", "p.yaml:2: unknown key \"shows\" in defaults"},
        {"seed: -3\n", "p.yaml:1: seed is a whole number"},
        {"defaults: [1, 2\n", "p.yaml:"},
    };
    for (const auto& c : cases) {
        SandboxProfile p;
        std::string error;
        EXPECT_FALSE(SandboxProfile::readText(c.text, "p.yaml", p, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this compares a
        // prefix and lets the message go on after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(SandboxProfile, AMissingFileIsAnError) {
    SandboxProfile p;
    std::string error;
    EXPECT_FALSE(SandboxProfile::readFile("/nonexistent/profile.yaml", p, error));
    EXPECT_EQ(error, "/nonexistent/profile.yaml: cannot be opened");
}
