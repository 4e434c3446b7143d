#pragma once
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

// Reads a content tool's command line. Help exits 0; a usage error is told on stderr, with the tool's name,
// and exits 2. Returns the exit code to leave with, or nothing when the tool goes on.
inline std::optional<int> parseToolCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << app.get_name() << ": " << e.what() << " (see --help)\n";
        return 2;
    }
    return std::nullopt;
}
