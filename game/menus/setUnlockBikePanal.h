#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Counts the openings of its screen and shows the unlock-bikes panel on every third, with its close
// button a little later so the panel is seen first.
class setUnlockBikePanal : public MonoBehaviour {
public:
    Ref<GameObject> UnlockBikesPanal;
    Ref<GameObject> crossButton;

    static void reflect(Reflect<setUnlockBikePanal>& r);

protected:
    void OnEnable() override;

private:
    Routine showCrossButton();
};
