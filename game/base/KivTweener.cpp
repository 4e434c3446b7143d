/*
 * Moves or scales an object from tweenBegin to tweenFinish over time. Awake and OnEnable derive
 * the two values from the object as laid out, beginTween() stamps the start time, and Update()
 * applies the eased value each frame until finish() sets the end value and decides on loops,
 * repeats and the completion call. PlayTweenOnStart doubles as the playing flag, so Update() is
 * idle while it is false. Position tweens drive the anchored position when rect is set and the
 * transform's position otherwise.
 */
#include "game/base/KivTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/base/Equations.h"
#include "game/base/KivEvents.h"

void KivTweener::reflect(Reflect<KivTweener>& r) {
    r.field("selectedType", &KivTweener::selectedType)
        .field("ScriptName", &KivTweener::ScriptName)
        .field("PlayTweenOnStart", &KivTweener::PlayTweenOnStart)
        .field("tweenBegin", &KivTweener::tweenBegin)
        .field("tweenFinish", &KivTweener::tweenFinish)
        .field("startTime", &KivTweener::startTime)
        .field("timetoFinishTween", &KivTweener::timetoFinishTween)
        .field("delayTime", &KivTweener::delayTime)
        .field("ease", &KivTweener::ease)
        .field("thisTransfrom", &KivTweener::thisTransfrom)
        .field("enabledCount", &KivTweener::enabledCount)
        .field("UseSlidersForPosition", &KivTweener::UseSlidersForPosition)
        .field("OutX", &KivTweener::OutX)
        .field("OutY", &KivTweener::OutY)
        .field("useScaleAmount", &KivTweener::useScaleAmount)
        .field("ScaleAmount", &KivTweener::ScaleAmount)
        .field("loopTween", &KivTweener::loopTween)
        .field("tweenRepeatCount", &KivTweener::tweenRepeatCount)
        .field("tweenRepeat", &KivTweener::tweenRepeat)
        .field("canDisableScript", &KivTweener::canDisableScript)
        .field("canSendMessageOnComplete", &KivTweener::canSendMessageOnComplete)
        .field("onComplete", &KivTweener::onComplete)
        .field("rect", &KivTweener::rect)
        .field("ZeroX", &KivTweener::ZeroX)
        .field("ZeroY", &KivTweener::ZeroY)
        .field("lastTime", &KivTweener::lastTime)
        .field("TweenRepeatDelay", &KivTweener::TweenRepeatDelay)
        .method("RevereTween", &KivTweener::RevereTween)
        .method("beginTween", &KivTweener::beginTween);
}

// The scene's saved values are what the editor derived when the panel was laid out; this stands in for it.
void KivTweener::Awake() { OnValidate(); }

void KivTweener::OnEnable() {
    KivEvents::KivTweenCall.subscribe(this, &KivTweener::PlayTween);
    // Refills the repeats, since finish() counts tweenRepeat down while tweenRepeatCount keeps the
    // configured number.
    tweenRepeat = tweenRepeatCount;
    thisTransfrom = &transform();
    StartTween();
    // Must come after StartTween(): OnValidate() reads a panel's resting place only while the
    // count is 0. On later enables the panel may stand anywhere along its slide, so the values
    // found first are kept.
    ++enabledCount;
}

void KivTweener::OnDisable() { KivEvents::KivTweenCall.unsubscribe(this, &KivTweener::PlayTween); }

void KivTweener::PlayTween(const Sender& sender, const EventArgs&) {
    if (sender.text() == ScriptName) beginTween();
}

// Swapping the ends makes the next run go backwards, and a second call turns it round again. The
// delay is cleared for good, so later begins start at once too.
void KivTweener::RevereTween() {
    std::swap(tweenBegin, tweenFinish);
    delayTime = 0.0f;
    beginTween();
}

void KivTweener::beginTween() {
    // A second begin right after the first (two buttons, or a double tap) would restart the slide.
    const float now = Time::timeSinceLevelLoad();
    // The flag lets the first begin through even when the level has only just loaded and lastTime
    // is still 0. After that, with the default 0.1 s, a begin at 2.00 makes one at 2.05 return
    // here.
    if (begunInThisScene_ && now - lastTime < TweenRepeatDelay) return;
    begunInThisScene_ = true;
    PlayTweenOnStart = true;
    lastTime = now;
    // Update() compares against Time::time(), so the start is taken from that clock, while the
    // guard above uses level time.
    startTime = Time::time();
    canSendMessageOnComplete = true;
}

void KivTweener::StartTween() {
    Transform& t = moved();
    // Without a rect the present position becomes the finish, and the begin is that position times
    // the factors: x = 3 with OutX = 2 starts at 6 and slides back to 3.
    if (selectedType == TweenerType::Position && UseSlidersForPosition && !rect) {
        tweenFinish = t.position();
        tweenBegin = {tweenFinish.x * OutX, tweenFinish.y * OutY, 0.0f};
        t.setPosition(tweenBegin);
    } else if (useScaleAmount && selectedType == TweenerType::Scale && enabledCount == 1 && !rect) {
        tweenBegin = t.localScale() * ScaleAmount;
        tweenFinish = t.localScale();
        if (PlayTweenOnStart) t.setLocalScale(tweenBegin);
    } else if (rect) {
        OnValidate();
        rect->setAnchoredPosition({tweenBegin.x, tweenBegin.y});
    }
    if (PlayTweenOnStart) beginTween();
}

void KivTweener::OnValidate() {
    // The cast gives null for an object that is not a UI element, which leaves rect empty and
    // sends StartTween() to its plain position branch.
    if (selectedType == TweenerType::Position && !rect) rect = dynamic_cast<RectTransform*>(&transform());
    if (rect && enabledCount == 0 && PlayTweenOnStart) {
        const Vector2 resting = rect->anchoredPosition();
        tweenFinish = {resting.x, resting.y, 0.0f};
        // A panel resting on an axis would not move at all when slid by a factor.
        ZeroX = resting.x == 0.0f ? 100.0f : resting.x;
        // With a resting y of 0 and OutY = -10 the slide starts at -1000; with a resting y of 50
        // and OutY = 2 it starts at 100. The finish stays at the true resting place either way.
        ZeroY = resting.y == 0.0f ? 100.0f : resting.y;
        tweenBegin = {ZeroX * OutX, ZeroY * OutY, 0.0f};
    }
    if (selectedType == TweenerType::Scale) {
        tweenBegin = moved().localScale() * ScaleAmount;
        tweenFinish = moved().localScale();
        // A scale tween never uses the anchored position, so a rect set earlier is dropped.
        rect = nullptr;
    }
}

void KivTweener::Update() {
    if (!PlayTweenOnStart) return;
    if (timetoFinishTween == 0.0f) {
        moved().setPosition(tweenFinish);
        return;
    }
    const float now = Time::time();
    // With startTime 10, a delay of 1 and a duration of 2, nothing is written up to 11, the eased
    // value is applied up to 13, and finish() runs after that.
    if (now > startTime + delayTime + timetoFinishTween) {
        finish();
    } else if (now > startTime + delayTime) {
        const float elapsed = now - startTime - delayTime;
        // The third argument is the change, not the end value: from 100 to 40 it is -60.
        apply(Equations::ChangeVector(elapsed, tweenBegin, tweenFinish - tweenBegin, timetoFinishTween, ease));
    }
}

// When nothing restarts the tween the playing flag stays true, so this runs again every frame and
// holds the object at tweenFinish.
void KivTweener::finish() {
    apply(tweenFinish);
    if (loopTween) {
        beginTween();
    } else if (tweenRepeat != 0) {
        // A tweenRepeatCount of 2 gives three passes: the first one and two restarts.
        beginTween();
        --tweenRepeat;
    }
    if (canSendMessageOnComplete && tweenRepeat == 0) {
        // Cleared before the call, so a callback that begins this tween again keeps the flag
        // beginTween() has just set. It also stops the later frames from calling onComplete again.
        canSendMessageOnComplete = false;
        onComplete.invoke();
    }
    if (canDisableScript && tweenRepeatCount == 0) setEnabled(false);
}

void KivTweener::apply(const Vector3& value) {
    if (selectedType == TweenerType::Scale)
        moved().setLocalScale(value);
    else if (rect)
        rect->setAnchoredPosition({value.x, value.y});
    else
        moved().setPosition(value);
}

Transform& KivTweener::moved() { return thisTransfrom ? *thisTransfrom : transform(); }

STUNTLINE_COMPONENT(KivTweener);
