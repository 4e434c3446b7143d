#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Text;

// The menu ride's pause panel: the level number, the rate prompt until the player has rated, and the
// selection interstitial. The ride flow stops time and sound when it opens the panel.
class PausePanal : public MonoBehaviour {
public:
    Ref<Text> levelnum;
    Ref<GameObject> rateuspanal;
    Ref<GameObject> controls;

    static void reflect(Reflect<PausePanal>& r);

    void rate();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
