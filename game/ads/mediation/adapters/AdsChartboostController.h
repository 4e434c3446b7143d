/*
 * Declares the component through which Chartboost ads are cached, queried and shown; the show
 * methods return nothing, so a caller learns whether an ad is ready only from the two availability
 * queries.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The Chartboost interstitial and rewarded video, both at the network's default location.
class AdsChartboostController : public MonoBehaviour {
public:
    static inline Ref<AdsChartboostController> instance;

    static void reflect(Reflect<AdsChartboostController>& r);

    bool is_Chartboost_interestAvailable() const;
    void casheinstertital();
    void showinstertitial();
    bool is_Chartboost_VideoAvailable() const;
    void cacherewardedvideo();
    void showrewardedvideo();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void didCompleteRewardedVideo();
};
