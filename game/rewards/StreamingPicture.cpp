/*
 * Puts a shipped picture on a panel's Image. One method builds the address; the other is a
 * coroutine that fetches the bytes, decodes them into a texture and gives the target a sprite of
 * it.
 */
#include "game/rewards/StreamingPicture.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/progress/PlayerProgress.h"

namespace {
constexpr int textureSize = 512;
constexpr float pixelsPerUnit = 128.0f;
}  // namespace

std::string StreamingPicture::path(const std::string& fileName) {
    const std::string inFolder = Application::streamingAssetsPath() + "/" + PlayerProgress::GameId.get() + fileName;
    return Application::platform() == RuntimePlatform::Android ? inFolder : "file:///" + inFolder;
}

// The arguments are taken by value because the coroutine goes on after the caller's statement has
// ended, when references to temporaries would dangle.
Routine StreamingPicture::load(std::string path, Ref<GameObject> target, std::function<void()> loaded) {
    auto texture = Texture2D::create(textureSize, textureSize);
    auto request = WebRequest::getShippedFile(path);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("filenotfound" + request->error());
        co_return;
    }
    if (!texture->loadImage(request->bytes())) {
        Debug::logError("The picture " + path + " is not a PNG or JPEG picture");
        co_return;
    }
    // The target can be destroyed during the wait, so it is tested only after it.
    if (!target) co_return;
    if (auto* image = target->getComponent<Image>()) {
        image->setEnabled(true);
        // The rectangle uses the texture's size after decoding; a 512 pixel side spans 512 / 128 =
        // 4 units.
        image->setSprite(Sprite::create(
            texture, {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0.5f, 0.5f}, pixelsPerUnit));
    }
    if (loaded) loaded();
}
