/*
 * Hands requests for pictures of the frame to the render system, and writes textures to disk as
 * PNG. Both ways of writing a file resolve the path by the same rule.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>

namespace {

// An empty path stays empty instead of turning into the folder itself.
std::string resolve(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return Application::persistentDataPath() + "/" + path;
}

}  // namespace

bool Screenshot::capture(const std::string& path) {
    if (Runtime::current().module<RenderSystem>().requestScreenshot(resolve(path))) return true;
    Debug::logWarning("Screenshot " + path + ": nothing is drawn, so there is nothing to capture");
    return false;
}

std::shared_ptr<Texture2D> Screenshot::captureTexture() {
    return Runtime::current().module<RenderSystem>().readFrame();
}

bool Screenshot::save(const Texture2D& texture, const std::string& path) {
    const std::filesystem::path file = resolve(path);
    std::error_code ignored;
    // A failure to make the folder is not reported here; it shows when the file below cannot be
    // opened.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    const std::vector<std::uint8_t> png = texture.encodeToPNG();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An empty PNG means the encoding failed, which the stream alone would not show.
    if (out.good() && !png.empty()) return true;
    Debug::logError("Screenshot " + file.string() + ": cannot write the file");
    return false;
}
