#pragma once
#include "engine/core/MonoBehaviour.h"

// What the adapters report to the mediator above them: the banner-loaded flags their callbacks keep, a
// completed rewarded video, and a request to take the small banners down. The mediator derives from it;
// an adapter finds the live one by type, so a callback that arrives with no mediator changes nothing.
class AdsMediatorLink : public MonoBehaviour {
public:
    bool is_admobbaner = false;
    bool is_facebookbaner = false;
    bool is_ApLovinbaner = false;
    bool is_unitybanner = false;
    bool is_nativebanercheck = false;

    virtual void give_Reward() = 0;
    virtual void hide_Banner() = 0;

    // The live mediator, or none.
    static AdsMediatorLink* live();
};
