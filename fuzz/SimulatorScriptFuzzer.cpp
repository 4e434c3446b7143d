// The mediation simulator's script reader on arbitrary text: it must read or refuse with "LINE: message",
// and every command it reads must be one the simulator can run.
#include "app/stuntline-ads/SimulatorScript.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto commands = SimulatorScript::parse(text, error);
    if (!commands) {
        if (error.empty() || error.find(": ") == std::string::npos) std::abort();
        return 0;
    }
    int line = 0;
    for (const auto& c : *commands) {
        if (c.line <= line || !std::isfinite(c.number)) std::abort();
        line = c.line;
        if (c.verb == SimulatorScript::Verb::Wait && (c.number < 0 || c.number > SimulatorScript::maximumWait))
            std::abort();
        if (c.verb == SimulatorScript::Verb::Fill && (c.number < 0 || c.number > 1)) std::abort();
        if (c.verb == SimulatorScript::Verb::Native && c.tag.empty()) std::abort();
    }
    return 0;
}
