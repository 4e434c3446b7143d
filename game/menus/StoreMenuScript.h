#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/base/Kiv.h"

// The store screen's answer to its missing-coins pop-up: "ok" slides the pop-up away and the store back.
class StoreMenuScript : public Kiv {
public:
    Ref<GameObject> Mainmenu;
    Ref<GameObject> NoCurrenPopUp;
    Ref<GameObject> StoreObj;

    static void reflect(Reflect<StoreMenuScript>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
};
