#pragma once
#include "engine/core/MonoBehaviour.h"

// Starts IronSource. The mediator polls its interstitial and rewarded video itself.
class IronSourceStart : public MonoBehaviour {
public:
    static void reflect(Reflect<IronSourceStart>& r);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
