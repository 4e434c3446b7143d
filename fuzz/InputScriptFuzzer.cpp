// The scripted-input reader on arbitrary text, then its timeline played out: it must read or refuse with
// "NAME:LINE: message", and a timeline it reads must run dry.
#include "engine/input/InputScript.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!InputScript::parse(text, "fuzzed.txt", script, error)) {
        if (error.rfind("fuzzed.txt:", 0) != 0) std::abort();
        return 0;
    }
    std::vector<InputEvent> events;
    script.takeDue(std::numeric_limits<int>::max(), std::numeric_limits<double>::infinity(), events);
    if (!script.finished()) std::abort();
    return 0;
}
