/*
 * Registers MainMenuObject beside what it inherits from Kiv and adds no behaviour of its own.
 */
#include "game/menus/CreditScene.h"

#include "engine/core/Reflect.h"

void CreditScene::reflect(Reflect<CreditScene>& r) {
    r.inherit<Kiv>().field("MainMenuObject", &CreditScene::MainMenuObject);
}

STUNTLINE_COMPONENT(CreditScene);
