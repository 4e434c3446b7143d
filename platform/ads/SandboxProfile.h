#pragma once
#include "platform/ads/AdNetwork.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the sandbox networks behave: per network and format, whether a load fills, how long it takes,
// how long a shown ad stays up and how a full-screen ad ends. Read from YAML:
//
//   seed: 7
//   defaults: {fill: 0.7, latency: 2, show: 5, result: finished}
//   networks:
//     admob:
//       interstitial: {fill: [fail, ok], latency: 0.5}
//
// A network's format takes what it does not say from `defaults`.
class SandboxProfile {
public:
    // A probability, or a list of outcomes taken one per load whose last one repeats.
    struct Fill {
        double probability = 1.0;
        std::vector<bool> sequence;
    };
    struct Behaviour {
        Fill fill;
        double latency = 2.0;  // seconds from a load to its answer
        double show = 5.0;     // seconds a full-screen ad stays up
        AdResult result = AdResult::Finished;
    };

    std::uint64_t seed = 1;

    const Behaviour& behaviour(AdNetwork network, AdFormat format) const;
    Behaviour& behaviour(AdNetwork network, AdFormat format);

    // The profile the game runs with when none is given: most loads fill within a few seconds.
    static SandboxProfile builtIn();
    // False with "FILE:LINE: message" naming the offending key or value.
    static bool readFile(const std::string& path, SandboxProfile& out, std::string& error);
    static bool readText(const std::string& text, const std::string& name, SandboxProfile& out, std::string& error);

private:
    std::array<Behaviour, adNetworkCount * adFormatCount> behaviours_{};
};
