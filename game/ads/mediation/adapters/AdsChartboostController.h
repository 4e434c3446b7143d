#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Chartboost adapter. Only the start-up's pre-load exists so far; it logs.
class AdsChartboostController : public MonoBehaviour {
public:
    static inline Ref<AdsChartboostController> instance;

    static void reflect(Reflect<AdsChartboostController>& r);

    void casheinstertital();

protected:
    void Awake() override;
};
