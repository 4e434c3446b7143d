/*
 * Runs one fade sequence per enable over the images and texts found below the object. OnEnable
 * gathers the graphics and starts play, which waits out the delay and then drives fadeTo and
 * setAlpha. Both go through fade_, the handle of the running fade, so that two fades never write
 * the same alphas at once.
 */
#include "game/framework/KivUIFadeOutNIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UiFader.h"

namespace {
// An alpha value: one percent opaque, not exactly zero.
constexpr float nearlyClear = 0.01f;
}

void KivUIFadeOutNIn::reflect(Reflect<KivUIFadeOutNIn>& r) {
    r.field("fadeType", &KivUIFadeOutNIn::fadeType)
        .field("TimeDuration", &KivUIFadeOutNIn::TimeDuration)
        .field("TimeStayAt1", &KivUIFadeOutNIn::TimeStayAt1)
        .field("Delay", &KivUIFadeOutNIn::Delay)
        .field("SetAlphaToZeroOnEnable", &KivUIFadeOutNIn::SetAlphaToZeroOnEnable);
}

void KivUIFadeOutNIn::OnEnable() {
    graphics_.clear();
    for (Image* image : getComponentsInChildren<Image>(true)) graphics_.push_back(image);
    for (Text* text : getComponentsInChildren<Text>(true)) graphics_.push_back(text);
    // Ends a sequence left from an earlier enable, which would otherwise run beside the new one.
    stopAllCoroutines();
    startCoroutine(play());
}

Routine KivUIFadeOutNIn::play() {
    // A hundredth of a second is less than a frame: the clearing fade lands at once.
    if (SetAlphaToZeroOnEnable) setAlpha(nearlyClear);
    co_await WaitForSeconds{Delay};
    switch (fadeType) {
        case FadeType::FadeIn: fadeTo(1.0f, TimeDuration); break;
        case FadeType::FadeOut: fadeTo(0.0f, TimeDuration); break;
        case FadeType::Fade0To1to0:
            setAlpha(nearlyClear);
            fadeTo(1.0f, TimeDuration);
            // The wait begins together with the fade, so it includes the rise: with 4 seconds for
            // both, the alpha drops about when it reaches 1, and a shorter wait cuts the rise off.
            co_await WaitForSeconds{TimeStayAt1};
            setAlpha(nearlyClear);
            break;
    }
}

void KivUIFadeOutNIn::fadeTo(float alpha, float seconds) {
    if (fade_) stopCoroutine(fade_);
    fade_ = startCoroutine(UiFader::fade(graphics_, alpha, seconds));
}

void KivUIFadeOutNIn::setAlpha(float alpha) {
    // A fade left running would overwrite this alpha on its next frame.
    if (fade_) stopCoroutine(fade_);
    fade_ = {};
    UiFader::setAlpha(graphics_, alpha);
}

STUNTLINE_COMPONENT(KivUIFadeOutNIn);
