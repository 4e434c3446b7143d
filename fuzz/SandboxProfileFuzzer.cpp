// The sandbox networks' profile reader on arbitrary YAML: it must read or refuse with "NAME:LINE: message",
// and what it reads must be a profile the sandbox can run.
#include "platform/ads/SandboxProfile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SandboxProfile profile;
    std::string error;
    if (!SandboxProfile::readText(text, "fuzzed.yaml", profile, error)) {
        if (error.rfind("fuzzed.yaml:", 0) != 0) std::abort();
        return 0;
    }
    for (int n = 0; n < adNetworkCount; ++n)
        for (int f = 0; f < adFormatCount; ++f) {
            const auto& b = profile.behaviour(static_cast<AdNetwork>(n), static_cast<AdFormat>(f));
            if (!(b.fill.probability >= 0.0 && b.fill.probability <= 1.0)) std::abort();
            if (!std::isfinite(b.latency) || b.latency < 0.0 || !std::isfinite(b.show) || b.show < 0.0) std::abort();
        }
    return 0;
}
