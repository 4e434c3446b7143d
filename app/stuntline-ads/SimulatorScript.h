#pragma once
#include "platform/ads/AdNetwork.h"

#include <optional>
#include <string>
#include <vector>

// A mediation simulator script: one command a line, `#` starts a comment.
//
//   wait 2.5                  # game seconds at 60 frames a second
//   request GP                # also SELECTION, EXIT; `warn` asks through the loading notice
//   loaded admob interstitial true
//   fill fb interstitial 0.5
//   cursor 3
class SimulatorScript {
public:
    enum class Verb { Wait, Request, Warn, Splash, Video, Banner, HideBanner, Native, Loaded, Fill, Cursor, Timescale };
    // The interstitial placements, by the mediator's numbering.
    enum class Placement { Selection = 0, Gp = 1, Exit = 2 };

    struct Command {
        Verb verb = Verb::Wait;
        int line = 0;
        double number = 0.0;  // wait, fill, cursor, timescale
        Placement placement = Placement::Selection;
        std::string tag;  // native
        AdNetwork network = AdNetwork::AdMob;
        AdFormat format = AdFormat::Interstitial;
        bool loaded = false;
    };

    // The longest wait one command may ask for, in seconds.
    static constexpr double maximumWait = 24.0 * 3600.0;

    // None, with "LINE: message" in `error`, at the first line that is no command.
    static std::optional<std::vector<Command>> parse(const std::string& text, std::string& error);
    // The verbs with their arguments, one a line, for --help.
    static const char* const usage;
};
