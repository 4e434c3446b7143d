#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The StartApp adapter. Only the start-up's pre-load exists so far; it logs.
class AdsStartappAdController : public MonoBehaviour {
public:
    static inline Ref<AdsStartappAdController> instance;

    static void reflect(Reflect<AdsStartappAdController>& r);

    void request_interstad();

protected:
    void Awake() override;
};
