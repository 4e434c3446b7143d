/*
 * Parses a text timeline into entries and hands out their events once they are due. Each line is
 * cut into tokens: the first gives the time or frame, the second picks a parser from a table, and
 * that parser checks the rest and appends one or more events. Parsers report failure through a
 * message, to which parse adds the file name and line number. takeDue then removes entries as it
 * delivers them, so an event is delivered once.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace {

using Tokens = std::vector<std::string_view>;
using Kind = InputEvent::Kind;

// Times compare with a little slack: sums of 1/60 land a hair under round values.
constexpr double timeTolerance = 1e-9;

// The tokens are views into the line, so the line's storage must outlive them. Carriage returns
// count as blanks, which lets files with Windows line endings parse.
Tokens split(std::string_view line) {
    Tokens tokens;
    size_t i = 0;
    while (i < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", i);
        if (start == std::string_view::npos) break;
        // Without a further blank the search gives npos, and min turns that into the end of the
        // line.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        tokens.push_back(line.substr(start, end - start));
        i = end;
    }
    return tokens;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Whole text, and finite: "nan" and "inf" parse as floating-point numbers but mean no time or value.
template <class N>
bool parseNumber(std::string_view text, N& out) {
    // from_chars skips no leading blanks and takes no plus sign, so "+1" fails. Comparing end with
    // the end of the text also refuses "12x".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<N>) return std::isfinite(out);
    return true;
}

// Reads count tokens from first on without checking that they exist, so callers run
// expectArguments beforehand. out needs room for count floats.
bool parseFloats(const Tokens& t, size_t first, float* out, size_t count, std::string& message) {
    for (size_t i = 0; i < count; ++i) {
        if (!parseNumber(t[first + i], out[i]))
            return message = "expected a number, found " + quoted(t[first + i]), false;
    }
    return true;
}

bool expectArguments(const Tokens& t, size_t count, std::string_view usage, std::string& message) {
    // The two extra tokens are the time and the command name: "t=2.0 tap 640 360" has four tokens
    // for a count of 2.
    if (t.size() == count + 2) return true;
    message = quoted(t[1]) + " takes " + std::string(usage);
    return false;
}

bool parseKey(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 2, "down|up and a key name", message)) return false;
    const auto key = KeyCodes::fromName(t[3]);
    // The name of KeyCode::None is refused as well, since pressing no key means nothing.
    if (!key || *key == KeyCode::None) return message = "unknown key " + quoted(t[3]), false;
    if (t[2] == "down") return out.push_back(InputEvent::keyDown(*key)), true;
    if (t[2] == "up") return out.push_back(InputEvent::keyUp(*key)), true;
    message = "expected down or up, found " + quoted(t[2]);
    return false;
}

bool parsePointer(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 3, "down|move|up and x y", message)) return false;
    Vector2 p{0.0f};
    if (!parseFloats(t, 3, &p.x, 2, message)) return false;
    // The move goes first because a press of Mouse0 starts its touch at the last known pointer
    // position. If the action word below proves wrong, the event is dropped along with the whole
    // entry.
    out.push_back(InputEvent::mouseMove(p));
    if (t[2] == "down") return out.push_back(InputEvent::keyDown(KeyCode::Mouse0)), true;
    if (t[2] == "up") return out.push_back(InputEvent::keyUp(KeyCode::Mouse0)), true;
    if (t[2] == "move") return true;
    message = "expected down, move or up, found " + quoted(t[2]);
    return false;
}

bool parseTap(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 2, "x y", message)) return false;
    Vector2 p{0.0f};
    if (!parseFloats(t, 2, &p.x, 2, message)) return false;
    // All three events come due together; InputSystem holds the release back until the frame after
    // the press, so the tap is seen as held for a frame.
    out.insert(out.end(),
               {InputEvent::mouseMove(p), InputEvent::keyDown(KeyCode::Mouse0), InputEvent::keyUp(KeyCode::Mouse0)});
    return true;
}

bool parseTouch(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 4, "down|move|up|cancel, a finger id and x y", message)) return false;
    static const std::pair<std::string_view, Kind> phases[] = {
        {"down", Kind::TouchDown}, {"move", Kind::TouchMove}, {"up", Kind::TouchUp}, {"cancel", Kind::TouchCancel}};
    // Searches the table by the first member of each pair, which is the phase word.
    const auto phase = std::ranges::find(phases, t[2], &std::pair<std::string_view, Kind>::first);
    if (phase == std::end(phases)) return message = "expected down, move, up or cancel, found " + quoted(t[2]), false;
    int id = 0;
    if (!parseNumber(t[3], id) || id < 0) return message = "expected a finger id, found " + quoted(t[3]), false;
    Vector2 p{0.0f};
    if (!parseFloats(t, 4, &p.x, 2, message)) return false;
    out.push_back(InputEvent::touch(phase->second, id, p));
    return true;
}

bool parseAxis(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 2, "an axis name and a value or 'clear'", message)) return false;
    const std::string name(t[2]);
    // Tested before the number is parsed, because "clear" would otherwise be reported as a bad
    // value.
    if (t[3] == "clear") return out.push_back(InputEvent::clearAxis(name)), true;
    float value = 0.0f;
    if (!parseFloats(t, 3, &value, 1, message)) return false;
    // Out-of-range values are pulled in and not refused: 1.5 becomes 1.
    out.push_back(InputEvent::setAxis(name, std::clamp(value, -1.0f, 1.0f)));
    return true;
}

bool parseAccel(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    if (!expectArguments(t, 3, "x y z", message)) return false;
    Vector3 a{0.0f};
    if (!parseFloats(t, 2, &a.x, 3, message)) return false;
    out.push_back(InputEvent::accelerate(a));
    return true;
}

bool parseCommand(const Tokens& t, std::vector<InputEvent>& out, std::string& message) {
    using Parser = bool (*)(const Tokens&, std::vector<InputEvent>&, std::string&);
    // A new command needs a row here and its name in the error message below. Each parser gets the
    // full token list, so its own arguments start at index 2.
    static const std::pair<std::string_view, Parser> commands[] = {{"key", parseKey},   {"pointer", parsePointer},
                                                                   {"tap", parseTap},   {"touch", parseTouch},
                                                                   {"axis", parseAxis}, {"accel", parseAccel}};
    if (t.size() < 2) return message = "expected a command after the time", false;
    for (const auto& [name, parser] : commands)
        if (t[1] == name) return parser(t, out, message);
    message = "unknown command " + quoted(t[1]) + " (key, pointer, tap, touch, axis, accel)";
    return false;
}

}  // namespace

// The line must hold at least one token, since t[0] is read unchecked; parse skips blank lines
// before calling.
bool InputScript::parseLine(std::string_view line, Entry& entry, std::string& message) {
    const Tokens t = split(line);
    const std::string_view when = t[0];
    // substr throws when the start lies past the end, so the offset is capped for a one-character
    // token such as "t". The prefix checks below then reject that token.
    const std::string_view number = when.substr(std::min<size_t>(2, when.size()));
    if (when.starts_with("t=")) {
        if (!parseNumber(number, entry.seconds) || entry.seconds < 0.0)
            return message = "expected seconds after t=, found " + quoted(number), false;
    } else if (when.starts_with("f=")) {
        // Tells takeDue to compare the frame and ignore seconds, which keeps its default of 0.
        entry.byFrame = true;
        if (!parseNumber(number, entry.frame) || entry.frame < 0)
            return message = "expected a frame number after f=, found " + quoted(number), false;
    } else {
        return message = "expected t=SECONDS or f=FRAME, found " + quoted(when), false;
    }
    return parseCommand(t, entry.events, message);
}

bool InputScript::parse(std::string_view text, const std::string& fileName, InputScript& out, std::string& error) {
    // Filled separately and moved to out only at the end, so a bad line leaves the caller's script
    // as it was.
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#' the find gives npos and substr keeps the whole line.
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        if (content.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Entry entry;
        std::string message;
        if (!parseLine(content, entry, message)) {
            error = fileName + ":" + std::to_string(number) + ": " + message;
            return false;
        }
        script.entries_.push_back(std::move(entry));
    }
    out = std::move(script);
    return true;
}

bool InputScript::read(const std::string& path, InputScript& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read the input script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, out, error);
}

void InputScript::takeDue(int frame, double seconds, std::vector<InputEvent>& out) {
    // At or past the mark counts as due, so an entry is not lost when a frame number or time is
    // jumped over. With the tolerance, 1.4999999999 seconds already satisfies t=1.5.
    const auto due = [&](const Entry& e) {
        return e.byFrame ? frame >= e.frame : seconds + timeTolerance >= e.seconds;
    };
    // Entries need not be sorted by time: the full list is scanned in file order first, and only
    // then are the same entries erased. What remains keeps its order.
    for (const Entry& e : entries_)
        if (due(e)) out.insert(out.end(), e.events.begin(), e.events.end());
    std::erase_if(entries_, due);
}
