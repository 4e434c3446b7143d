#include "app/stuntline/BackKey.h"

#include "app/stuntline/ScreenButtons.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/menus/MenuBackButton.h"

#include <array>

namespace {

// The buttons the back key presses, topmost screen first: prompts, then the screens' own BACK buttons,
// then the ride's resume and home, the title's quit, the framework ride's way home, and pause last.
constexpr std::array backButtons{"ExitNo",   "RateLater",    "UnlockClose", "GridBack1", "GridBack2",
                                 "ModeBack", "BikeMenuBack", "Resume",      "Home",      "QuitButton",
                                 "MainMenu", "Mainmenu",     "Pause"};

}  // namespace

void BackKey::beforeUpdate() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    if (Object::findObjectOfType<MenuBackButton>()) return;
    for (const char* name : backButtons)
        if (ScreenButtons::tap(name)) return;
}
