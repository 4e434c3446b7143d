#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The menu ride's level-failed panel: silences the game, hides the ride controls and asks for the in-play
// interstitial. Time runs on.
class FailPanal : public MonoBehaviour {
public:
    Ref<GameObject> controls;

    static void reflect(Reflect<FailPanal>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
