// stuntline-pictures: draws the start-up's pictures (disclaimer, consent, privacy, withdraw, splash) into the
// streaming assets, each named with the game id prefix the game reads them under, and the window's icon.
#include "tools/common/ToolCommandLine.h"
#include "tools/pictures/StartupPictures.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    std::string out = std::string(STUNTLINE_SOURCE_DIR) + "/assets/StreamingAssets";
    std::string gameId = "stuntline";
    std::string icon = std::string(STUNTLINE_SOURCE_DIR) + "/assets/textures/icon.png";
    CLI::App app{"Draws the start-up's pictures into the streaming assets", "stuntline-pictures"};
    app.add_option("--out", out, "Streaming-assets folder");
    app.add_option("--game-id", gameId, "The scene's GameId, the prefix of the picture names");
    app.add_option("--icon", icon, "Where the window's icon goes");
    if (const auto code = parseToolCommandLine(app, argc, argv)) return *code;

    for (const auto& [name, picture] : StartupPictures::all()) {
        const std::string path = out + "/" + gameId + name;
        const bool png = name.ends_with(".png");
        if (!(png ? picture.writePng(path) : picture.writeJpeg(path))) {
            std::cerr << "stuntline-pictures: cannot write " << path << '\n';
            return 1;
        }
        std::cout << "wrote " << path << '\n';
    }
    if (!StartupPictures::icon().writePng(icon)) {
        std::cerr << "stuntline-pictures: cannot write " << icon << '\n';
        return 1;
    }
    std::cout << "wrote " << icon << '\n';
    return 0;
}
