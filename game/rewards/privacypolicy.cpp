/*
 * Switches between two states: open, with scrollview and crossbt shown and privacyButton hidden,
 * and closed, with the reverse. Neither handler reads the current state, so repeating a click
 * changes nothing more.
 */
#include "game/rewards/privacypolicy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace {
// An unset reference is skipped, so the remaining objects still switch.
void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void privacypolicy::reflect(Reflect<privacypolicy>& r) {
    r.field("scrollview", &privacypolicy::scrollview)
        .field("crossbt", &privacypolicy::crossbt)
        .field("privacyButton", &privacypolicy::privacyButton)
        .method("OnPrivacyButtonClicked", &privacypolicy::OnPrivacyButtonClicked)
        .method("OnExitButtonClicked", &privacypolicy::OnExitButtonClicked);
}

void privacypolicy::OnPrivacyButtonClicked() {
    setShown(scrollview, true);
    setShown(crossbt, true);
    setShown(privacyButton, false);
}

void privacypolicy::OnExitButtonClicked() {
    setShown(scrollview, false);
    setShown(crossbt, false);
    setShown(privacyButton, true);
}

STUNTLINE_COMPONENT(privacypolicy);
