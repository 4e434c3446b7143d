#pragma once
#include <string>

// Serves a folder on 127.0.0.1 so a shipped document whose "AUR" and "UR" point here drives a whole start-up.
class DocumentServer {
public:
    DocumentServer(std::string folder, int port) : folder_(std::move(folder)), port_(port) {}

    // Serves until SIGINT or SIGTERM; false, with `error`, when it cannot start. Port 0 takes a free port.
    bool run(std::string& error) const;

private:
    std::string folder_;
    int port_;
};
