#pragma once
#include "engine/input/InputEvent.h"

#include <fstream>
#include <string>

// Writes input as it applies, one line per event in the scripted-input format (InputScript.h), due at the
// frame it applied in, so that the file played back in a run from the same start applies the same input on
// the same frames. Numbers are written so that they read back exactly.
class InputRecording {
public:
    // False with `error` set when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    void add(int frame, const InputEvent& event);
    // The line of one event, without its time: "key down Escape", "pointer move 640 360".
    static std::string command(const InputEvent& event);

private:
    std::ofstream out_;
};
