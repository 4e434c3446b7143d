/*
 * Counts coin punches that follow one another closely and shows the running total. Each matching
 * tween call raises the count, restarts the pop tween, shows the label and postpones ResetCount(),
 * which ends the streak and updates the static TopStreak.
 */
#include "game/framework/CoinsUiPunch.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"
#include "game/framework/UiFader.h"

#include <algorithm>
#include <string>

namespace {
const ClassState::Registrar reset{[] { CoinsUiPunch::TopStreak = 0; }};
}

void CoinsUiPunch::reflect(Reflect<CoinsUiPunch>& r) {
    r.field("ui", &CoinsUiPunch::ui)
        .field("tween", &CoinsUiPunch::tween)
        .field("count", &CoinsUiPunch::count)
        .method("ResetCount", &CoinsUiPunch::ResetCount)
        .method("FadeOutLabel", &CoinsUiPunch::FadeOutLabel);
}

void CoinsUiPunch::OnEnable() { KivEvents::KivTweenCall.subscribe(this, &CoinsUiPunch::onTweenCall); }

void CoinsUiPunch::Start() {
    // Replaces whatever was set in the tween field; the result may be null, which onTweenCall()
    // allows for.
    tween = getComponent<KivTweener>();
    ResetCount();
}

void CoinsUiPunch::OnDisable() {
    KivEvents::KivTweenCall.unsubscribe(this, &CoinsUiPunch::onTweenCall);
    cancelInvoke("ResetCount");
}

void CoinsUiPunch::onTweenCall(const Sender& sender, const EventArgs&) {
    if (sender.text().find("atomPunch") == std::string::npos) return;
    ++count;
    // The tween may ignore a begin that follows the last one too closely, but the punch has
    // already been counted.
    if (tween) tween->beginTween();
    fadeLabel(1.0f, 0.01f);
    if (ui) ui->setText("+" + std::to_string(count));
    // Moves the end of the streak: punches at 0.0, 0.3 and 0.6 s show +1, +2 and +3, and the reset
    // comes at 1.1 s.
    cancelInvoke("ResetCount");
    invoke("FadeOutLabel", 0.4f);
    invoke("ResetCount", 0.5f);
}

void CoinsUiPunch::FadeOutLabel() { fadeLabel(0.0f, 0.1f); }

void CoinsUiPunch::ResetCount() {
    // Has to read count before it is cleared below. From Start() the count is normally 0 and
    // changes nothing.
    TopStreak = std::max(TopStreak, count);
    if (ui) ui->setText(" ");
    count = 0;
}

void CoinsUiPunch::fadeLabel(float alpha, float seconds) {
    if (!ui || !gameObject().activeInHierarchy()) return;
    // Stops the running fade first, or two coroutines would write different alphas to the same
    // label.
    if (fade_) stopCoroutine(fade_);
    fade_ = startCoroutine(UiFader::fade({Ref<Graphic>(ui.get())}, alpha, seconds));
}

STUNTLINE_COMPONENT(CoinsUiPunch);
