#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Chartboost adapter: the start-up's pre-load, which logs.
class AdsChartboostController : public MonoBehaviour {
public:
    static inline Ref<AdsChartboostController> instance;

    static void reflect(Reflect<AdsChartboostController>& r);

    void casheinstertital();

protected:
    void Awake() override;
};
