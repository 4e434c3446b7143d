// The scene and prefab reader on arbitrary files: the first byte says which, the rest is the file. It must
// read or refuse with one error, never crash or hang.
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string scratchFile() {
    static const std::string file = [] {
        std::string pattern = "/dev/shm/stuntline-fuzz-scene-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/Fuzzed.yaml";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    Application::Settings settings;
    settings.dataPath = STUNTLINE_ASSETS_DIR;  // prefab references resolve against the shipped prefabs
    Application::configure(settings);
    Debug::setConsoleEnabled(false);
    // Fields load sounds, pictures and prefabs as they are read, so the world has every module a game has.
    Runtime runtime;
    runtime.addModule(std::make_unique<InputSystem>());
    runtime.addModule(std::make_unique<EventSystem>());
    runtime.addModule(std::make_unique<AudioSystem>());
    runtime.addModule(std::make_unique<RenderSystem>());
    runtime.addModule(std::make_unique<PhysicsWorld>());
    runtime.addModule(std::make_unique<WebRequests>());
    runtime.addModule(std::make_unique<PrefabLibrary>());
    std::string error;
    bool read = false;
    if (data[0] & 1) {
        read = SceneReader::readPrefab(scratchFile(), error) != nullptr;
    } else {
        Scene scene(99, "Fuzzed", scratchFile(), -1);
        read = SceneReader::read(scratchFile(), scene, error);
    }
    if (!read && error.empty()) std::abort();  // a refusal always says why
    return 0;
}
