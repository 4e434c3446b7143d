/*
 * Builds the level grid once: Start checks the first button and the DoOnce flag, and createButtons
 * then takes the prefix and number from that button's name and clones it for the numbers that
 * follow.
 */
#include "game/menus/LevelButtonCreator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/menus/LevelName.h"

void LevelButtonCreator::reflect(Reflect<LevelButtonCreator>& r) {
    r.field("FirstButton", &LevelButtonCreator::FirstButton)
        .field("ObjToCreateCount", &LevelButtonCreator::ObjToCreateCount)
        .field("startingNumber", &LevelButtonCreator::startingNumber)
        .field("DoOnce", &LevelButtonCreator::DoOnce);
}

void LevelButtonCreator::Start() {
    if (!FirstButton || DoOnce) return;
    createButtons();
    DoOnce = true;
}

void LevelButtonCreator::createButtons() {
    const std::string& firstName = FirstButton->name();
    const std::optional<int> first = LevelName::number(firstName);
    if (!first) {
        Debug::logError(name() + ": the first level button '" + firstName +
                        "' is not named prefix_number; no grid made");
        return;
    }
    const std::string prefix = LevelName::prefix(firstName);
    startingNumber = *first + 1;
    // The field turns from a count into a bound two past the last number. With "Level_1" and 20 it
    // becomes 22, so the loop makes 2 to 20, 19 clones beside the first button. A second run would
    // count on from 22, which DoOnce prevents.
    ObjToCreateCount = ObjToCreateCount + *first + 1;
    for (int i = *first + 1; i < ObjToCreateCount - 1; ++i) {
        GameObject* button = Object::instantiate(*FirstButton);
        button->setName(LevelName::join(prefix, i));
        button->transform().setParent(&transform(), false);
    }
}

STUNTLINE_COMPONENT(LevelButtonCreator);
