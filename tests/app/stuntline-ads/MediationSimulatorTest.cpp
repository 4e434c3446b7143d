// The simulator on the game's own ad managers: a waterfall, a round robin, and the same output for the same seed.
#include "app/stuntline-ads/MediationSimulator.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using nlohmann::json;

// Runs a script against an inline profile and returns the simulator's output, one parsed JSON
// object per line. A caller that passes error accepts a failed run and gets its reason; without
// it, a failed run fails the test. An empty config leaves the options without a configuration
// file.
std::vector<json> simulate(const std::string& script, const std::string& profile, const std::string& config,
                           std::string* error = nullptr) {
    MediationSimulator::Options options;
    options.assetsDir = TestRuntime::sourcePath("assets");
    options.configFile = config.empty() ? "" : TestRuntime::sourcePath(config);
    options.plain = true;
    std::string why;
    EXPECT_TRUE(SandboxProfile::readText(profile, "profile", options.profile, why)) << why;
    std::string parseError;
    const auto commands = SimulatorScript::parse(script, parseError);
    EXPECT_TRUE(commands) << parseError;
    std::ostringstream out;
    MediationSimulator simulator(options);
    const bool ran = simulator.run(*commands, out, why);
    if (error) *error = why;
    EXPECT_TRUE(ran || error) << why;
    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

std::vector<json> ofType(const std::vector<json>& lines, const std::string& type) {
    std::vector<json> out;
    for (const auto& l : lines)
        if (l["type"] == type) out.push_back(l);
    return out;
}

// The interstitial calls between state line `stateNumber` and the next, as "network call".
std::vector<std::string> callsAfterState(const std::vector<json>& lines, int stateNumber) {
    std::vector<std::string> out;
    int states = 0;
    for (const auto& l : lines) {
        // State lines are counted as they pass. With stateNumber 1, collecting starts after the
        // first state line and stops at the second, so the result holds the calls caused by the
        // script's second command.
        if (l["type"] == "state" && ++states > stateNumber) break;
        if (states == stateNumber && l["type"] == "sdk" && l["format"] == "interstitial")
            out.push_back(l["network"].get<std::string>() + " " + l["call"].get<std::string>());
    }
    return out;
}

constexpr const char* shippedDocument = "tools/config/LocalDocument.xml";
constexpr const char* roundRobinDocument = "app/stuntline-ads/examples/round-robin.xml";

TEST(MediationSimulator, AWaterfallWithNothingFillingWalksThreePassesThenFallsBack) {
    // A fill of 0 leaves the networks without an ad, so the request has to go through the whole
    // waterfall and finds nothing to show.
    const auto lines = simulate("wait 1\nrequest GP\n", "defaults: {fill: 0, latency: 0.5}", shippedDocument);
    const auto states = ofType(lines, "state");
    // One state line follows a command, so states[1] is the state after the request.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["lastattempt"], 3);
    // GP order admob,fb,unityad,chartboost,ironsource,applovin: each asked to load again, three times over.
    const auto calls = callsAfterState(lines, 1);
    int admobLoads = 0, applovinPreloads = 0;
    for (const auto& c : calls) {
        // The comparison adds 1 for a match and 0 otherwise.
        admobLoads += c == "admob load";
        applovinPreloads += c == "applovin preload";
    }
    EXPECT_EQ(admobLoads, 3);
    EXPECT_EQ(applovinPreloads, 3);
    int notAtAll = 0;
    for (const auto& e : ofType(lines, "event")) notAtAll += e["name"] == "ADShow Not AT ALL";
    EXPECT_EQ(notAtAll, 2);
    // Lines without a "call" field yield the empty string and pass, so the check can run over the
    // whole output.
    for (const auto& l : lines) EXPECT_NE(l.value("call", ""), "show") << l.dump();
}

TEST(MediationSimulator, ARoundRobinSharesItsCursorAcrossPlacements) {
    // Facebook alone has ads to give. Its latency of 0.5 is shorter than the first wait, so an ad
    // can be ready at the first request, and the wait of 3 outlasts the show time of 2 before the
    // second.
    const auto lines = simulate("wait 1\nrequest GP\nwait 3\nrequest SELECTION\n",
                                "defaults: {fill: 0, latency: 0.5, show: 2}\n"
                                "networks: {fb: {interstitial: {fill: 1}}}",
                                roundRobinDocument);
    const auto states = ofType(lines, "state");
    ASSERT_EQ(states.size(), 4u);
    // The four states match the four commands: index 0 is after the first wait, 1 after the GP
    // request and 3 after the SELECTION request.
    EXPECT_EQ(states[0]["count_Network"], 0);
    // The cursor moves from 1 to 7 in the second request, not from 0 again, which shows that both
    // placements use the same one.
    EXPECT_EQ(states[1]["count_Network"], 1);
    // The SELECTION request goes on from slot 1 round to Facebook's next turn.
    EXPECT_EQ(states[3]["count_Network"], 7);
    int shown = 0;
    for (const auto& e : ofType(lines, "event")) {
        if (e["name"] != "ADShow Facebook") continue;
        ++shown;
        EXPECT_TRUE(e["fb"]);
    }
    EXPECT_EQ(shown, 2);
    // The request goes straight to showing Facebook's ad, with no other interstitial call before
    // it.
    EXPECT_EQ(callsAfterState(lines, 1).front(), "fb show");
}

// A fill of 0.5 leaves the outcome to chance, so equal runs depend on the seed. The comparison
// covers whole outputs, so a change in order or in a single field would fail it.
TEST(MediationSimulator, AVideoReportsItsRewardAndTheSameSeedGivesTheSameRun) {
    const std::string script = "wait 3\nvideo\nwait 8\nrequest GP\nwait 1\n";
    const std::string profile = "seed: 4\ndefaults: {fill: 0.5, latency: 0.5, show: 2}";
    const auto first = simulate(script, profile, shippedDocument);
    EXPECT_EQ(first, simulate(script, profile, shippedDocument));
    const auto other = simulate(script, "seed: 5\ndefaults: {fill: 0.5, latency: 0.5, show: 2}", shippedDocument);
    // Guards against a seed that is read but has no effect, which the equality above would not
    // notice.
    EXPECT_NE(first, other);
    // With a fill of 1 the video does not depend on luck, so exactly one reward can be expected.
    const auto full = simulate(script, "defaults: {fill: 1, latency: 0.5, show: 2}", "");
    EXPECT_EQ(ofType(full, "reward").size(), 1u);
}

// Passing error lets simulate accept the failed run. The script and the inline profile are valid,
// so the failure comes from the configuration file.
TEST(MediationSimulator, ADocumentThatDoesNotApplyStopsTheRun) {
    std::string error;
    const auto lines = simulate("wait 1\n", "defaults: {fill: 0}", "tests/fixtures/ads/bad_profile.yaml", &error);
    // The run must stop before it prints its first line, and the reason must name the refused
    // file.
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(error.find("bad_profile.yaml: "), std::string::npos) << error;
}

}  // namespace
