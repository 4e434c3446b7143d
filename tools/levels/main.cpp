// stuntline-levels: writes the framework level scenes and the prefabs they are built from.
#include "tools/common/GeneratedFile.h"
#include "tools/levels/BikePrefab.h"
#include "tools/levels/LevelScene.h"
#include "tools/levels/RiderPrefab.h"
#include "tools/levels/ServicePrefabs.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace {

bool write(const std::filesystem::path& path, const YAML::Node& node, const std::string& what) {
    return GeneratedFile::write(path, node, what, "stuntline-levels");
}

bool writePrefabs(const std::filesystem::path& prefabs) {
    bool ok = true;
    for (int i = 0; i < BikePrefab::riders; ++i) {
        ok = write(prefabs / (BikePrefab::name(i) + ".yaml"), BikePrefab::build(i).node(), "The bike with rider " + std::to_string(i)) && ok;
        ok = write(prefabs / ("Rider_" + std::to_string(i) + ".yaml"), RiderPrefab::build(i).node(), "Rider " + std::to_string(i) + " and its ragdoll") && ok;
    }
    ok = write(prefabs / "CheckPoint.yaml", ServicePrefabs::checkpoint().node(), "A checkpoint") && ok;
    ok = write(prefabs / "SoundController.yaml", ServicePrefabs::soundController().node(), "The ride's sound service") && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the framework level scenes and their bike, rider, checkpoint and sound prefabs",
                 "stuntline-levels"};
    std::string outDir = "assets";
    app.add_option("--out", outDir, "the assets folder to write scenes/framework and prefabs/framework into")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "stuntline-levels: " << e.what() << " (see --help)\n";
        return 2;
    }
    const std::filesystem::path root(outDir);
    bool ok = writePrefabs(root / "prefabs" / "framework");
    for (const LevelPlans::Level& level : LevelPlans::all())
        ok = write(root / "scenes" / "framework" / (level.scene + ".yaml"), LevelScene::build(level), "Level " + level.scene) && ok;
    return ok ? 0 : 1;
}
