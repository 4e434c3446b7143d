#include "app/stuntline/BackKey.h"

#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/menus/MenuBackButton.h"

void BackKey::beforeUpdate() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    if (ScreenButtons::tap("Pause") || ScreenButtons::tap("Resume")) return;
    // The framework menus answer the back key themselves, one screen back at a time.
    if (Object::findObjectOfType<MenuBackButton>()) return;
    Application::quit();
}
