#pragma once
#include <string>

#include "app/stuntline-config/ServerClock.h"

// Serves a folder on 127.0.0.1 so a shipped document whose "AUR" and "UR" point here drives a whole start-up,
// and answers GET /time as the game's time service.
class DocumentServer {
public:
    DocumentServer(std::string folder, int port, ServerClock clock)
        : folder_(std::move(folder)), port_(port), clock_(std::move(clock)) {}

    // Serves until SIGINT or SIGTERM; false, with `error`, when it cannot start. Port 0 takes a free port.
    bool run(std::string& error) const;

private:
    std::string folder_;
    int port_;
    ServerClock clock_;
};
