#pragma once
#include "engine/input/InputEvent.h"

#include <string>
#include <string_view>
#include <vector>

// A scripted input timeline: a text file, one event per line, each due at a time or a frame.
//
//   # a comment; blank lines are skipped
//   t=1.50 key down RightArrow      seconds since start-up (the unscaled clock, so pauses do not stall it)
//   f=120  key up RightArrow        frame number (the first frame is 1)
//   t=2.0  tap 640 360              pointer down, then up the next frame
//   t=2.1  pointer down 100 200     the pointer is mouse button 0 and stands in for the first touch
//   t=2.2  pointer move 150 200
//   t=2.3  pointer up 150 200
//   t=2.4  touch down 1 300 400     a real finger: down|move|up|cancel, finger id, x, y
//   t=3    axis Horizontal 0.5      holds a virtual axis at a value; "axis Horizontal clear" lets it go
//   t=4    accel 0 -1 0             the accelerometer reading, in g
//
// Positions are pixels with the origin at the bottom left. Key names are the KeyCode names, any case
// (A, Alpha1, Space, Escape, Return, LeftShift, Mouse1, JoystickButton0). An event is applied at the
// start of the first frame whose time or number has reached its own, in file order. A line that does not
// parse fails the whole file with "file:line: message".
class InputScript {
public:
    // False with `error` set, and `out` untouched, when the file cannot be read or a line is bad.
    static bool read(const std::string& path, InputScript& out, std::string& error);
    static bool parse(std::string_view text, const std::string& fileName, InputScript& out, std::string& error);

    // Moves the events due by `frame` / `seconds` to `out`, in file order.
    void takeDue(int frame, double seconds, std::vector<InputEvent>& out);
    bool finished() const { return entries_.empty(); }

private:
    struct Entry {
        bool byFrame = false;
        int frame = 0;
        double seconds = 0.0;
        std::vector<InputEvent> events;
    };
    static bool parseLine(std::string_view line, Entry& entry, std::string& message);

    std::vector<Entry> entries_;
};
