#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

class Image;

// The start gate of the framework ride: for the first five ride starts it shows the tutorial until the
// seventh tap, afterwards it starts the ride at once. Sits on the tutorial overlay.
class Tutorial : public Kiv {
public:
    static constexpr int timesShown = 5;
    static constexpr float tapsToFill = 6.0f;

    Ref<GameObject> TutorialContainer;
    Ref<GameObject> HudMenu;
    Ref<Image> progressFill;
    float tapCount = 0.0f;

    static void reflect(Reflect<Tutorial>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void onGameStart(const Sender&, const EventArgs&);
};
