// stuntline-levels: writes the framework level scenes and the prefabs they are built from.
#include "tools/common/GeneratedFile.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/levels/BikePrefab.h"
#include "tools/levels/LevelScene.h"
#include "tools/levels/RiderPrefab.h"
#include "tools/levels/ServicePrefabs.h"

#include <filesystem>

namespace {

bool write(const std::filesystem::path& path, const YAML::Node& node, const std::string& what) {
    return GeneratedFile::write(path, node, what, "stuntline-levels");
}

// Builds a bike and a rider prefab for each rider index, then the checkpoint and the sound service
// they share. The result is false as soon as one write has failed, but the other files are still
// attempted.
bool writePrefabs(const std::filesystem::path& prefabs) {
    bool ok = true;
    for (int i = 0; i < BikePrefab::riders; ++i) {
        // The write stands before "&& ok" because && skips its right side once the left is false;
        // with ok first, one failure would leave the remaining files unwritten.
        ok = write(prefabs / (BikePrefab::name(i) + ".yaml"), BikePrefab::build(i).node(),
                   "The bike with rider " + std::to_string(i)) &&
             ok;
        ok = write(prefabs / ("Rider_" + std::to_string(i) + ".yaml"), RiderPrefab::build(i).node(),
                   "Rider " + std::to_string(i) + " and its ragdoll") &&
             ok;
    }
    ok = write(prefabs / "CheckPoint.yaml", ServicePrefabs::checkpoint().node(), "A checkpoint") && ok;
    ok =
        write(prefabs / "SoundController.yaml", ServicePrefabs::soundController().node(), "The ride's sound service") &&
        ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the framework level scenes and their bike, rider, checkpoint and sound prefabs",
                 "stuntline-levels"};
    std::string outDir = "assets";
    app.add_option("--out", outDir, "the assets folder to write scenes/framework and prefabs/framework into")
        ->capture_default_str();
    // A value here is the exit code to leave with, so the program ends before it has written
    // anything.
    if (const auto exit = parseToolCommandLine(app, argc, argv)) return *exit;
    const std::filesystem::path root(outDir);
    bool ok = writePrefabs(root / "prefabs" / "framework");
    for (const WorldLevelPlans::Level& level : WorldLevelPlans::all())
        ok = write(root / "scenes" / "framework" / (level.scene + ".yaml"), LevelScene::build(level),
                   "Level " + level.scene) &&
             ok;
    // One failed file is enough for exit code 1, so a calling script can notice it.
    return ok ? 0 : 1;
}
