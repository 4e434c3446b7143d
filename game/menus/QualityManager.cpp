/*
 * As the scene starts, sets a 60 frame target and passes one flag, KivEvents::isEffectsEnabled, to
 * the listed components and the camera.
 */
#include "game/menus/QualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "game/base/KivEvents.h"

namespace {
constexpr int sceneFrameRate = 60;
constexpr float effectsFarClip = 4000.0f;
}  // namespace

void QualityManager::reflect(Reflect<QualityManager>& r) { r.field("Effects", &QualityManager::Effects); }

void QualityManager::Start() {
    Application::setTargetFrameRate(sceneFrameRate);
    const bool effects = KivEvents::isEffectsEnabled;
    for (const Ref<Behaviour>& effect : Effects)
        if (effect) effect->setEnabled(effects);
    Camera* camera = Camera::main();
    if (!camera) return;
    camera->setAllowHDR(effects);
    // With effects off, the far clip plane keeps the distance the scene gave it.
    if (effects) camera->setFarClipPlane(effectsFarClip);
}

STUNTLINE_COMPONENT(QualityManager);
