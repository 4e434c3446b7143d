// stuntline-menus: writes the two "MainMenu" scenes, the panel flow's and the framework flow's.
#include "tools/common/GeneratedFile.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/menus/FrameworkMenu.h"
#include "tools/menus/PanelMenu.h"

#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Writes the panel flow's and the framework flow's MainMenu scenes", "stuntline-menus"};
    std::string outDir = "assets";
    app.add_option("--out", outDir, "the assets folder to write scenes/panel and scenes/framework into")
        ->capture_default_str();
    // An engaged result is the exit code for a run that ends at the command line; otherwise both
    // scenes get written.
    if (const auto exit = parseToolCommandLine(app, argc, argv)) return *exit;
    // By default the targets are assets/scenes/panel/MainMenu.yaml and
    // assets/scenes/framework/MainMenu.yaml, relative to the working directory.
    const std::filesystem::path scenes = std::filesystem::path(outDir) / "scenes";
    // Each result gets its own variable before the && below, so a failed panel write does not keep
    // the framework scene from being written.
    const bool panel = GeneratedFile::write(scenes / "panel" / "MainMenu.yaml", PanelMenu::build(),
                                            "The panel flow's main menu: coins, rider and outfit, the bike carousel, "
                                            "two modes of ten levels, the rate and exit prompts, the loading overlay",
                                            "stuntline-menus");
    const bool framework =
        GeneratedFile::write(scenes / "framework" / "MainMenu.yaml", FrameworkMenu::build(),
                             "The framework flow's main menu and every screen before a level", "stuntline-menus");
    // One failure is enough for exit code 1, even if the other scene is already on disk.
    return panel && framework ? 0 : 1;
}
