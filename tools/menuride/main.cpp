// stuntline-menuride: writes the menu ride scene "scene1", its bike templates and the rider pictures.
#include "tools/common/GeneratedFile.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/menuride/MenuRideScene.h"
#include "tools/menuride/MotorcycleTemplate.h"
#include "tools/menuride/PanelPictures.h"
#include "tools/menuride/RiderTextures.h"

#include <filesystem>
#include <iostream>

namespace {

bool write(const std::filesystem::path& path, const YAML::Node& node, const std::string& what) {
    return GeneratedFile::write(path, node, what, "stuntline-menuride");
}

// A picture that cannot be written is reported and the loop goes on, so one run names every
// failure. The result is true only if all the pictures and the ring were written.
bool writePictures(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code this call does not throw on a file system error; if the folder is
    // missing afterwards, the writes below fail and report it.
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const RiderTextures::Picture& p : RiderTextures::all()) {
        if (RiderTextures::write(p, folder)) {
            std::cout << (folder / p.file).string() << "\n";
            continue;
        }
        std::cerr << "stuntline-menuride: cannot write " << (folder / p.file).string() << "\n";
        ok = false;
    }
    if (PanelPictures::writeRing(folder)) {
        std::cout << (folder / PanelPictures::ring).string() << "\n";
    } else {
        std::cerr << "stuntline-menuride: cannot write " << (folder / PanelPictures::ring).string() << "\n";
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Writes the menu ride scene scene1 (twenty levels, panels, cameras), its bike templates and the "
        "rider outfit pictures",
        "stuntline-menuride"};
    std::string outDir = "assets";
    app.add_option("--out", outDir, "the assets folder to write scenes/panel, prefabs/panel and textures/panel into")
        ->capture_default_str();
    // A value here is the exit code to stop with, before any file is written.
    if (const auto exit = parseToolCommandLine(app, argc, argv)) return *exit;
    const std::filesystem::path root(outDir);
    bool ok = writePictures(root / "textures" / "panel");
    // Writes one template per rider and carousel position. The write stands before "&& ok" so that
    // it still runs after an earlier failure; the other way round, one failure would skip the
    // files that follow.
    for (bool male : {true, false})
        for (int b = 0; b < MotorcycleTemplate::positions; ++b)
            ok = write(root / "prefabs" / "panel" / (MotorcycleTemplate::name(male, b) + ".yaml"),
                       MotorcycleTemplate::build(male, b).node(),
                       std::string("The ") + (male ? "male" : "female") + " rider's bike at carousel position " +
                           std::to_string(b)) &&
                 ok;
    // The same order of operands keeps the scene being written when a picture or template failed;
    // the exit code is then still 1.
    ok = write(root / "scenes" / "panel" / "scene1.yaml", MenuRideScene::build(), "The menu ride scene1") && ok;
    return ok ? 0 : 1;
}
