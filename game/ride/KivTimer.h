#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

class Image;
class Text;

// A reusable countdown: shows its container for a life time, counting the seconds and draining a fill
// image from 1 to 0 (or, inverse, counting up and filling from 0 to 1).
class KivTimer : public Kiv {
public:
    Ref<GameObject> Container;
    Ref<Text> Count;
    Ref<Image> fillImage;
    bool isInverse = false;

    float totalSeconds = 0.0f;
    float startTime = 0.0f;
    float EndTime = 0.0f;

    static void reflect(Reflect<KivTimer>& r);

    // Call with the life time; isInverse fills from 0 to 1 instead of from 1 to 0.
    void StartTimer(float lifeTime);
    void DisableContainer();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void show(float fill, float count);
};
