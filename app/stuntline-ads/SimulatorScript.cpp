/*
 * Turns script text into a list of typed commands, or into a message about the first bad line.
 * parse() cuts comments and splits each line into words, readLine() finds the verb in a table and
 * checks the argument count, and readArguments() converts the words for that verb. The count check
 * is what lets the readers index the words without looking at the size. A single bad line discards
 * the whole list, so a script is never run in part because of a typing error.
 */
#include "app/stuntline-ads/SimulatorScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

using Command = SimulatorScript::Command;
using Verb = SimulatorScript::Verb;

struct VerbName {
    const char* name;
    Verb verb;
    // Words that must follow the verb, not counting the verb itself.
    int arguments;
};

// A verb added here that takes arguments also needs a case in readArguments(); otherwise it falls
// to the default there and its words are accepted unread.
constexpr VerbName verbs[] = {
    {"wait", Verb::Wait, 1},
    {"request", Verb::Request, 1},
    {"warn", Verb::Warn, 1},
    {"splash", Verb::Splash, 0},
    {"video", Verb::Video, 0},
    {"banner", Verb::Banner, 0},
    {"hide-banner", Verb::HideBanner, 0},
    {"native", Verb::Native, 1},
    {"loaded", Verb::Loaded, 3},
    {"fill", Verb::Fill, 3},
    {"cursor", Verb::Cursor, 1},
    {"timescale", Verb::Timescale, 1},
};

// Splits on any run of whitespace, so tabs, indentation and a carriage return at the line's end do
// no harm.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::optional<double> numberOf(const std::string& word) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "2.5s" is refused although it starts with a number.
    // from_chars also accepts "inf" and "nan", hence the last test: a NaN would pass both range
    // comparisons in readNumber().
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Each reader fills the command from its words, or says what is wrong.
bool readNumber(const std::string& word, double low, double high, const char* what, Command& c, std::string& why) {
    const auto value = numberOf(word);
    // Both bounds are themselves allowed, so a fill of 0 or of 1 is valid.
    if (!value || *value < low || *value > high) {
        std::ostringstream message;
        message << what << " must be a number from " << low << " to " << high << ", not '" << word << "'";
        why = message.str();
        return false;
    }
    c.number = *value;
    return true;
}

bool readPlacement(const std::string& word, Command& c, std::string& why) {
    if (word == "SELECTION")
        c.placement = SimulatorScript::Placement::Selection;
    else if (word == "GP")
        c.placement = SimulatorScript::Placement::Gp;
    else if (word == "EXIT")
        c.placement = SimulatorScript::Placement::Exit;
    else {
        why = "the placement is SELECTION, GP or EXIT, not '" + word + "'";
        return false;
    }
    return true;
}

// Shared by loaded and fill, whose first two arguments are the same. The command is changed once
// all three checks have passed.
bool readNetworkFormat(const std::vector<std::string>& words, Command& c, std::string& why) {
    const auto network = adNetworkNamed(words[1]);
    if (!network) {
        why = "unknown network '" + words[1] + "' (admob, fb, unityads, chartboost, startapp, ironsource, applovin)";
        return false;
    }
    const auto format = adFormatNamed(words[2]);
    if (!format) {
        why = "unknown format '" + words[2] + "' (interstitial, rewarded, banner, native, splash)";
        return false;
    }
    // Two known names can still make an impossible pair, which is refused here and not left for
    // the sandbox to meet.
    if (!adNetworkServes(*network, *format)) {
        why = words[1] + " serves no " + words[2] + " ads";
        return false;
    }
    c.network = *network;
    c.format = *format;
    return true;
}

// Parsed as an int and not through readNumber(), so "3.0" is refused at the point and a value too
// large for an int is refused as out of range. "-1" passes.
bool readCursor(const std::string& word, Command& c, std::string& why) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        why = "the cursor must be a whole number, not '" + word + "'";
        return false;
    }
    c.number = value;
    return true;
}

bool readArguments(const std::vector<std::string>& words, Command& c, std::string& why) {
    switch (c.verb) {
        case Verb::Wait: return readNumber(words[1], 0.0, SimulatorScript::maximumWait, "the wait", c, why);
        case Verb::Request:
        case Verb::Warn: return readPlacement(words[1], c, why);
        case Verb::Native: c.tag = words[1]; return true;
        case Verb::Loaded:
            // Checked before the network and format, so when several words are wrong this message
            // is the one reported.
            if (words[3] != "true" && words[3] != "false") {
                why = "loaded takes true or false, not '" + words[3] + "'";
                return false;
            }
            c.loaded = words[3] == "true";
            return readNetworkFormat(words, c, why);
        case Verb::Fill: return readNetworkFormat(words, c, why) && readNumber(words[3], 0.0, 1.0, "the fill", c, why);
        case Verb::Cursor: return readCursor(words[1], c, why);
        case Verb::Timescale: return readNumber(words[1], 0.0, 100.0, "the time scale", c, why);
        // Reached by the verbs without arguments, which have nothing left to convert.
        default: return true;
    }
}

std::optional<Command> readLine(const std::vector<std::string>& words, std::string& why) {
    for (const VerbName& v : verbs) {
        // Needs at least one word; parse() skips the lines that have none.
        if (words[0] != v.name) continue;
        // The verb is not counted: "fill fb interstitial" has three words but two arguments, and
        // is answered with "fill takes 3 arguments, not 2".
        if (static_cast<int>(words.size()) - 1 != v.arguments) {
            why = std::string(v.name) + " takes " + std::to_string(v.arguments) + " argument" +
                  (v.arguments == 1 ? "" : "s") + ", not " + std::to_string(words.size() - 1);
            return std::nullopt;
        }
        Command c;
        c.verb = v.verb;
        if (!readArguments(words, c, why)) return std::nullopt;
        return c;
    }
    why = "unknown command '" + words[0] + "'";
    return std::nullopt;
}

}  // namespace

const char* const SimulatorScript::usage =
    "  wait S                          S seconds of game time, at 60 frames a second\n"
    "  request SELECTION|GP|EXIT       the mediator's interstitial request for that placement\n"
    "  warn SELECTION|GP|EXIT          the same through the \"Loading Ad...\" notice (AdLoadWarning)\n"
    "  splash                          the start-up (splash) ad\n"
    "  video                           a rewarded video, with a recorder on its reward\n"
    "  banner                          a banner\n"
    "  hide-banner                     hides the banner\n"
    "  native TAG                      the native-ad priority for TAG (Splash, Panal, or any other)\n"
    "  loaded NETWORK FORMAT true|false  the network's ads of FORMAT hold an ad now, or lose it\n"
    "  fill NETWORK FORMAT P           from now on loads fill with probability P (0 to 1)\n"
    "  cursor N                        sets the round robin's cursor (count_Network)\n"
    "  timescale X                     the game's time scale (0 to 100)\n";

// An empty script, or one of comments alone, is valid and gives an empty list.
std::optional<std::vector<Command>> SimulatorScript::parse(const std::string& text, std::string& error) {
    std::vector<Command> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the numbers match those an editor shows.
        ++number;
        // Without a '#', find() gives npos and substr() keeps the whole line. The cut applies
        // inside a word too: "native A#B" asks for the tag A.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        std::string why;
        auto command = readLine(words, why);
        if (!command) {
            // The caller puts the file name and a colon in front, which makes FILE:LINE: message.
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        command->line = number;
        commands.push_back(std::move(*command));
    }
    return commands;
}
