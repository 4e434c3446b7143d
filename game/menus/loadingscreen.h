#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Image;

// The main menu's timed loading bar: counts down from waitTime in half-second steps to 5 and fills the bar
// at a fixed pace meanwhile. It loads nothing itself.
class loadingscreen : public MonoBehaviour {
public:
    static constexpr float fullWait = 70.0f;
    static constexpr float stepSeconds = 0.5f;
    static constexpr float endValue = 5.0f;

    Ref<Image> loadingBar;
    float waitTime = fullWait;
    float currCountdownValue = 0.0f;
    bool coolingDown = false;

    static void reflect(Reflect<loadingscreen>& r);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine StartCountdown();
};
