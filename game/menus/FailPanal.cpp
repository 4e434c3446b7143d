/*
 * Enabling mutes and hides the controls before asking for the advert; disabling brings back the
 * controls only, so the volume stays at zero until other code raises it.
 */
#include "game/menus/FailPanal.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ads/mediation/AdLoadWarning.h"

void FailPanal::reflect(Reflect<FailPanal>& r) { r.field("controls", &FailPanal::controls); }

void FailPanal::OnEnable() {
    AudioListener::setVolume(0.0f);
    if (controls) controls->setActive(false);
    if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::GP);
}

void FailPanal::OnDisable() {
    if (controls) controls->setActive(true);
}

STUNTLINE_COMPONENT(FailPanal);
