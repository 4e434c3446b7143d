/*
 * Turns argv into a RunOptions, or into an exit code when the run should not start. Each option is
 * bound to a field of the caller's struct, so an option that is not given leaves that field at its
 * default. Validators refuse bad values while CLI11 parses, before any game code sees them. The
 * two helpers in the unnamed namespace are such validators: they return an empty string to accept
 * a value and a message to refuse it.
 */
#include "app/stuntline/RunOptions.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

namespace {

// Bounds a run's clock can reach (a millisecond, a year), so a run always ends and a screenshot period
// always advances.
constexpr double shortestPeriod = 0.001;
// 365 * 24 * 3600 = 31,536,000 seconds.
constexpr double longestSeconds = 365.0 * 24 * 3600;

// A finite number of seconds in [low, high], with both bounds written the way a person would write them.
CLI::Validator secondsBetween(double low, double high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            double value = 0.0;
            // The finite check has to come before the range check: "nan" compares false with both
            // bounds and would pass as being in range.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
                return "'" + text + "' is not a number of seconds";
            if (value < low || value > high) {
                char range[96];
                // Fifteen digits keep the upper bound readable as 31536000, where plain %g would
                // print 3.1536e+07.
                std::snprintf(range, sizeof range, "between %.15g and %.15g", low, high);
                return "'" + text + "' is not " + range + " seconds";
            }
            return "";
        },
        "SECONDS");
}

// A scene name, or a build index that fits the profile's numbering.
std::string checkScene(std::string& text) {
    // One non-digit is enough to make the text a name, so "scene1" and "-1" are both accepted here
    // as names.
    if (text.empty()) return "the scene name is empty";
    if (text.find_first_not_of("0123456789") != std::string::npos) return "";
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten might not. Length is what
    // counts, so leading zeros count too.
    if (text.size() > 9) return "'" + text + "' is not a build index (too large)";
    return "";
}

}  // namespace

// The fields are bound by reference, so `o` is filled in place while CLI11 parses. The value
// returned only says whether to leave.
std::optional<int> RunOptions::parse(int argc, char** argv, RunOptions& o) {
    CLI::App app{
        "Stuntline, a motorbike stunt game. With no options it opens the panel flow from its first scene in a\n"
        "window when a display is present; otherwise the autopilot plays it headless, from the consent screen to\n"
        "a finished ride, prints a summary and leaves screenshots in the data folder."};
    app.add_option("--flow", o.flow, "which menus and rides to run (default: panel)")
        ->check(CLI::IsMember({"panel", "framework"}));
    app.add_option("--scene", o.scene, "start in this scene (name or build index)")
        ->check(CLI::Validator(checkScene, "NAME|INDEX"));
    app.add_flag("--headless", o.headless, "run without a window, on a fixed frame step");
    app.add_flag("--autoplay", o.autoplay, "let the autopilot ride");
    app.add_flag("--keep-going", o.keepGoing, "with --autoplay, do not stop after the first ride");
    app.add_option("--input", o.inputFile, "a scripted input file")->check(CLI::ExistingFile);
    app.add_option("--record", o.recordFile,
                   "write the run's input to FILE by frame; --input FILE with the same start, flow and seed "
                   "plays it again");
    app.add_option("--frame-times", o.frameTimesFile,
                   "write how long each frame took to compute and draw, in milliseconds, one a line, to FILE");
    // Zero and negative counts are refused; leaving the option out keeps `frames` empty, which is
    // how no limit is told from a limit.
    app.add_option("--frames", o.frames, "stop after N frames")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--seconds", o.seconds, "stop after S seconds of unscaled time")
        ->check(secondsBetween(shortestPeriod, longestSeconds));
    app.add_option("--until-scene", o.untilScene, "stop after the first frame of scene NAME")
        ->check(CLI::Validator(checkScene, "NAME|INDEX"));
    // Zero is allowed here, unlike for --seconds and --screenshot-every, whose lower bound is a
    // millisecond.
    app.add_option("--splash-seconds", o.splashSeconds,
                   "the splash's timers wait at most S seconds (default: its own, 3 to 25 s)")
        ->check(secondsBetween(0.0, longestSeconds));
    app.add_option("--fps", o.fps, "frames per second of the headless clock")->check(CLI::Range(1, 1000));
    app.add_option("--screenshot-dir", o.screenshotDir, "write screenshots here");
    // The check runs only on a value that was given, so the default of 0.0 stays possible although
    // 0 cannot be typed.
    app.add_option("--screenshot-every", o.screenshotEvery, "seconds between screenshots")
        ->check(secondsBetween(shortestPeriod, longestSeconds));
    app.add_option("--report", o.reportFile, "write a JSON report to FILE, or - for stdout");
    app.add_option("--buttons", o.buttonsFile,
                   "keep FILE listing the buttons a tap reaches now and where they are in the window, for "
                   "scripts that play through the window");
    app.add_option("--data-dir", o.dataDir, "the persistent-data folder");
    app.add_option("--platform", o.platform, "the platform profile")->check(CLI::IsMember({"android", "desktop"}));
    app.add_option("--ads-sandbox", o.adsSandbox, "the sandbox ad networks' profile")->check(CLI::ExistingFile);
    app.add_option("--time-service", o.timeService,
                   "where the daily reward asks the time (default http://127.0.0.1:8080/time)");
    app.add_option("--ca-file", o.caFile,
                   "trust the certificate authorities in this PEM file in place of the system's (web requests "
                   "still verify every certificate)")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", o.seed, "seed of everything random");
    app.add_option("--log-level", o.logLevel,
                   "info, warning or error (default: info; warning when no scene, script or autopilot is named)")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    // Mode, level and bike are optionals, so a choice left out stays distinct from any number,
    // including bike 0.
    app.add_option("--mode", o.mode, "scene1: the game mode")->check(CLI::Range(1, 2));
    app.add_option("--level", o.level, "scene1: the level")->check(CLI::Range(1, 10));
    app.add_option("--bike", o.bike, "scene1: the bike's carousel position")->check(CLI::Range(0, 3));
    app.add_option("--rider", o.rider, "scene1: the rider")->check(CLI::IsMember({"male", "female"}));
    try {
        app.parse(argc, argv);
        // The seed's default is 1, so the value alone cannot tell "--seed 1" from no seed; the
        // count can. It is known only after parsing.
        o.seedGiven = app.count("--seed") > 0;
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first, or --help would be
        // reported as bad usage. exit() prints the help and gives 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "stuntline: " << e.what() << "\n(see stuntline --help)\n";
        return 2;
    }
    return std::nullopt;
}
