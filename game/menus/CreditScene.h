#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

// The credits screen. Its "CreditsBack" button is answered by the back navigation, not here.
class CreditScene : public Kiv {
public:
    Ref<GameObject> MainMenuObject;

    static void reflect(Reflect<CreditScene>& r);
};
