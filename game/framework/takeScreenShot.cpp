#include "game/framework/takeScreenShot.h"

#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "game/menus/PlayerProgress.h"

#include <string>

void takeScreenShot::reflect(Reflect<takeScreenShot>& r) { r.field("productName", &takeScreenShot::productName); }

void takeScreenShot::Update() {
    if (Input::getKeyDown(KeyCode::G)) capture(false);
    if (Input::getKeyDown(KeyCode::H)) capture(true);
}

std::string takeScreenShot::nextFileName(bool high) const {
    return productName + (high ? "_HIGH_ScreenShot-" : "_ScreenShot-") + std::to_string(Screen::width()) + "X" +
           std::to_string(Screen::height()) + "-" + std::to_string(PlayerProgress::number.get()) + ".png";
}

// The large copy is named as such but drawn at the screen's size: the renderer draws one size.
void takeScreenShot::capture(bool high) {
    const std::string file = nextFileName(high);
    PlayerProgress::number.set(PlayerProgress::number.get() + 1);
    Screenshot::capture(file);
}

STUNTLINE_COMPONENT(takeScreenShot);
