// stuntline-ads: the operators' mediation simulator.
#include "app/stuntline-ads/MediationSimulator.h"
#include "app/stuntline-ads/SimulatorScript.h"
#include "app/stuntline-config/TextFile.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

// The help text below spells out both codes for operators, so a change here has to be made there
// as well.
constexpr int handledFailure = 1;
constexpr int badUsage = 2;

constexpr const char* example =
    "\nExample (a waterfall in which only Facebook fills):\n"
    "  # admob,fb,... is the order the document gives the GP placement\n"
    "  fill admob interstitial 0\n"
    "  loaded fb interstitial true\n"
    "  wait 1\n"
    "  request GP\n"
    "  wait 6\n"
    "\nOutput: one JSON object a line, as things happen:\n"
    "  {\"t\":…,\"type\":\"event\",\"name\":…,\"fb\":…,\"flurry\":…}    an analytics event\n"
    "  {\"t\":…,\"type\":\"sdk\",\"network\":…,\"format\":…,\"call\":…,\"id\":…}    a call on a network\n"
    "  {\"t\":…,\"type\":\"log\",\"text\":…}    a log line\n"
    "  {\"t\":…,\"type\":\"reward\"}    a rewarded video paid out\n"
    "  {\"t\":…,\"type\":\"state\",\"count_Network\":…,\"max_attempt\":…,\"lastattempt\":…,"
    "\"countlastattempt\":…,\"ban_attempt\":…}    after each command\n"
    "Exit status: 0 done; 1 a file that cannot be read or a document that does not apply;\n"
    "2 bad usage, a bad profile or a bad script line.\n";

// A variable that is set but empty counts as unset, and the folder fixed at build time is used.
std::string assetsFolder() {
    if (const char* env = std::getenv("STUNTLINE_ASSETS"); env && *env) return env;
    return STUNTLINE_ASSETS_DIR;
}

// Messages go to the error stream, so standard output carries nothing but the JSON lines. The code
// is handed back to let callers report and return in one statement.
int fail(int code, const std::string& message) {
    std::cerr << "stuntline-ads: " << message << '\n';
    return code;
}

struct Arguments {
    std::string sandboxFile;
    // Optional, so that an explicit seed of 0 differs from no seed at all.
    std::optional<std::uint64_t> seed;
    std::string platform = "android";
    std::string script;
};

// The profile and the script are read and checked in full before the simulator exists, so bad
// input ends the program before the first output line.
int simulate(MediationSimulator::Options options, const Arguments& a) {
    std::string error;
    if (!a.sandboxFile.empty() && !SandboxProfile::readFile(a.sandboxFile, options.profile, error))
        return fail(badUsage, error);
    // Comes after the profile file is read; the other way round, a seed in the file could replace
    // the one from the command line.
    if (a.seed) options.profile.seed = *a.seed;
    // Anything but "desktop" means Android; the option's check in main() has already refused other
    // words.
    options.platform = a.platform == "desktop" ? RuntimePlatform::Desktop : RuntimePlatform::Android;
    const std::string& scriptFile = a.script;
    const auto text = TextFile::read(scriptFile, error);
    if (!text) return fail(handledFailure, error);
    const auto commands = SimulatorScript::parse(*text, error);
    if (!commands) return fail(badUsage, scriptFile + ":" + error);
    options.assetsDir = assetsFolder();
    MediationSimulator simulator(std::move(options));
    // A run can fail part way, when the ad managers disappear, so lines may already be printed
    // when this status is returned.
    if (!simulator.run(*commands, std::cout, error)) return fail(handledFailure, error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    MediationSimulator::Options options;
    Arguments a;
    CLI::App app{"stuntline-ads: see what an ad configuration does before shipping it"};
    // Exactly one subcommand must be given; a call without one is a parse error and exits with 2.
    app.require_subcommand(1);
    CLI::App* simulateCommand = app.add_subcommand(
        "simulate", "Run SCRIPT on the game's ad managers and the sandbox networks; print JSON lines");
    simulateCommand->add_option("--config", options.configFile,
                                "The configuration document (default: every field at its default)");
    simulateCommand->add_flag("--plain", options.plain, "The document is plain XML");
    simulateCommand->add_option("--sandbox", a.sandboxFile, "The sandbox networks' profile (YAML)");
    simulateCommand->add_option("--platform", a.platform, "android (default) or desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    simulateCommand->add_option("--seed", a.seed, "Replaces the profile's seed");
    simulateCommand->add_option("SCRIPT", a.script, "The commands, one a line")->required();
    // Attached to both the program and the subcommand, so either one's help shows the script
    // language.
    const std::string commands = std::string("\nCommands (# starts a comment):\n") + SimulatorScript::usage + example;
    simulateCommand->footer(commands);
    app.footer(commands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // In CLI11 a help request is itself a kind of ParseError, so this handler has to come
        // first, or asking for help would be reported as bad usage. exit() prints the help and
        // returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& e) {
        // CLI11 has its own code for each kind of error; they are all folded into the one
        // documented status.
        return fail(badUsage, e.what());
    }
    return simulate(std::move(options), a);
}
