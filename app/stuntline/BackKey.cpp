#include "app/stuntline/BackKey.h"

#include "app/stuntline/ScreenButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/menus/MenuBackButton.h"
#include "platform/ads/AdSandbox.h"

#include <array>

namespace {

// The buttons the back key presses, topmost screen first: prompts (their no, later or close; the first-run
// welcome's only answer), then the screens' own BACK buttons, then the ride's resume and home, the title's
// quit, the framework ride's way home, and pause last.
constexpr std::array backButtons{"ExitNo",     "RateLater", "RateMeLater", "WelcomeOk",    "DailyOk", "UnlockClose",
                                 "GridBack1",  "GridBack2", "ModeBack",    "BikeMenuBack", "Resume",  "Home",
                                 "QuitButton", "MainMenu",  "Mainmenu",    "Pause"};

}  // namespace

void BackKey::beforeUpdate() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    // A full-screen ad is the topmost screen: the key closes it as its close button does, and only it. The
    // press is the ad's, so its release does not reach the screens that answer the key themselves.
    if (auto* ads = Runtime::current().findModule<AdSandbox>(); ads && ads->closeTopmost()) {
        Runtime::current().module<InputSystem>().consumeKey(KeyCode::Escape);
        return;
    }
    if (Object::findObjectOfType<MenuBackButton>()) return;
    for (const char* name : backButtons)
        if (ScreenButtons::tap(name)) return;
}
