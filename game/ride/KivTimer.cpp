/*
 * Shows a timer as a fill image and a whole-number counter, running down, or up when isInverse is
 * set. StartTimer fixes the start and end times, shows the container and queues its hiding; Update
 * then works out both displays from the clock, so no error builds up over frames.
 */
#include "game/ride/KivTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Extensions.h"

#include <cmath>
#include <string>

void KivTimer::reflect(Reflect<KivTimer>& r) {
    r.inherit<Kiv>()
        .field("Container", &KivTimer::Container)
        .field("Count", &KivTimer::Count)
        .field("fillImage", &KivTimer::fillImage)
        .field("isInverse", &KivTimer::isInverse)
        .field("totalSeconds", &KivTimer::totalSeconds)
        .field("startTime", &KivTimer::startTime)
        .field("EndTime", &KivTimer::EndTime)
        .method("StartTimer", &KivTimer::StartTimer)
        .method("DisableContainer", &KivTimer::DisableContainer);
}

void KivTimer::OnEnable() {
    Kiv::OnEnable();
    // The container stays hidden until StartTimer shows it.
    if (Container) Container->setActive(false);
}

void KivTimer::StartTimer(float lifeTime) {
    totalSeconds = lifeTime;
    startTime = Time::time();
    EndTime = startTime + totalSeconds;
    if (Container) Container->setActive(true);
    // A restart runs the full new life time: the earlier start must not hide the container early.
    cancelInvoke("DisableContainer");
    invoke("DisableContainer", lifeTime);
}

void KivTimer::DisableContainer() {
    if (Container) Container->setActive(false);
}

void KivTimer::Update() {
    const float now = Time::time();
    // From EndTime on, the last fill and count are left standing. A life time of 0 also stops
    // here, so Remap is not given an empty range.
    if (now >= EndTime) return;
    const float elapsed = now - startTime;
    // At 5 of 20 seconds, the inverse timer shows a fill of 0.25 and a count of 5; the normal one
    // shows 0.75 and 15.
    if (isInverse)
        show(Extensions::Remap(elapsed, 0.0f, totalSeconds, 0.0f, 1.0f), elapsed);
    else
        show(Extensions::Remap(elapsed, 0.0f, totalSeconds, 1.0f, 0.0f),
             Extensions::Remap(elapsed, 0.0f, totalSeconds, totalSeconds, 0.0f));
}

void KivTimer::show(float fill, float count) {
    if (fillImage) fillImage->setFillAmount(fill);
    // Halves go to the even neighbour, as the counter always rounded.
    if (Count) Count->setText(std::to_string(static_cast<long>(std::nearbyint(count))));
}

STUNTLINE_COMPONENT(KivTimer);
