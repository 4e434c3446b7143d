#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The StartApp adapter: the start-up's pre-load, which logs.
class AdsStartappAdController : public MonoBehaviour {
public:
    static inline Ref<AdsStartappAdController> instance;

    static void reflect(Reflect<AdsStartappAdController>& r);

    void request_interstad();

protected:
    void Awake() override;
};
