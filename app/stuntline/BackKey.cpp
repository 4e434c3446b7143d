#include "app/stuntline/BackKey.h"

#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"

void BackKey::beforeUpdate() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    if (ScreenButtons::tap("Pause") || ScreenButtons::tap("Resume")) return;
    Application::quit();
}
