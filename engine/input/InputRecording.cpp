/*
 * Turns applied input events into lines of text that InputScript can parse and appends them to the
 * open file. Each line starts with f= and the frame, so playback goes by frame number and not by
 * the clock.
 */
#include "engine/input/InputRecording.h"

#include <cstdio>

namespace {

using Kind = InputEvent::Kind;

// Nine significant digits bring a float back bit for bit.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string at(Vector2 p) { return number(p.x) + " " + number(p.y); }

std::string touch(const char* phase, const InputEvent& e) {
    return std::string("touch ") + phase + " " + std::to_string(e.touchId) + " " + at(e.position);
}

}  // namespace

bool InputRecording::open(const std::string& path, std::string& error) {
    // An earlier recording at the same path is discarded.
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the input recording";
        return false;
    }
    out_ << "# input recorded by frame; play it back with --input and the same start, flow and seed\n";
    return true;
}

void InputRecording::add(int frame, const InputEvent& event) {
    // Without an open file this does nothing, so callers need not check first.
    if (!out_.is_open()) return;
    out_ << "f=" << frame << " " << command(event) << "\n";
    // Flushed line by line so that the events so far are handed to the system even if the run ends
    // abruptly.
    out_.flush();
}

std::string InputRecording::command(const InputEvent& e) {
    switch (e.kind) {
        // The pointer's button is written as a key too: a press at 640 360 becomes "pointer move
        // 640 360" and then "key down Mouse0".
        case Kind::KeyDown: return "key down " + std::string(KeyCodes::name(e.key));
        case Kind::KeyUp: return "key up " + std::string(KeyCodes::name(e.key));
        case Kind::MouseMove: return "pointer move " + at(e.position);
        case Kind::TouchDown: return touch("down", e);
        case Kind::TouchMove: return touch("move", e);
        case Kind::TouchUp: return touch("up", e);
        case Kind::TouchCancel: return touch("cancel", e);
        case Kind::SetAxis: return "axis " + e.axis + " " + number(e.value);
        case Kind::ClearAxis: return "axis " + e.axis + " clear";
        case Kind::Acceleration:
            return "accel " + number(e.acceleration.x) + " " + number(e.acceleration.y) + " " +
                   number(e.acceleration.z);
    }
    return "";
}
