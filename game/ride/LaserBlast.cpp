/*
 * Turns contact with an object tagged Player into an explosion and, after a delay, the fail panel.
 * Both trigger callbacks test the tag and the beam before calling blast, which schedules
 * showFailPanel by its reflected name.
 */
#include "game/ride/LaserBlast.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float failPanelDelay = 1.0f;

}  // namespace

void LaserBlast::reflect(Reflect<LaserBlast>& r) {
    r.field("beamer", &LaserBlast::beamer)
        .field("explosion", &LaserBlast::explosion)
        .field("failpannal", &LaserBlast::failpannal)
        .method("showFailPanel", &LaserBlast::showFailPanel);
}

// The LineRenderer on beamer decides, so switching it off disarms the laser; a missing beamer or
// renderer also counts as off.
bool LaserBlast::beamShows() const {
    const LineRenderer* beam = beamer ? beamer->getComponent<LineRenderer>() : nullptr;
    return beam && beam->enabled();
}

void LaserBlast::OnTriggerEnter(Collider* other) {
    if (!other->gameObject().compareTag("Player") || !beamShows()) return;
    Debug::log("hahah");
    blast(*other);
}

// Catches a rider who entered while the beam was off and is still inside when it comes on.
void LaserBlast::OnTriggerStay(Collider* other) {
    if (!other->gameObject().compareTag("Player") || !beamShows()) return;
    Debug::log("hahah");
    Debug::log("hahah");
    blast(*other);
}

void LaserBlast::blast(Collider& other) {
    if (explosion) explosion->setActive(true);
    other.gameObject().setActive(false);
    invoke("showFailPanel", failPanelDelay);
}

void LaserBlast::showFailPanel() {
    if (failpannal) failpannal->setActive(true);
}

STUNTLINE_COMPONENT(LaserBlast);
