/*
 * Copies position and rotation from the live bones to the ragdoll's through SetToPose, which runs
 * from Start and again on each respawn event received while the component is enabled.
 */
#include "game/ride/RagDollDataCopier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"

void RagDollDataCopier::JointData::reflect(Reflect<JointData>& r) {
    r.field("Target", &JointData::Target).field("ReTarget", &JointData::ReTarget);
}

void RagDollDataCopier::reflect(Reflect<RagDollDataCopier>& r) {
    r.inherit<Kiv>()
        .field("bodyParts", &RagDollDataCopier::bodyParts)
        .method("SetToPose", &RagDollDataCopier::SetToPose)
        .method("GrabData", &RagDollDataCopier::GrabData);
}

void RagDollDataCopier::OnEnable() {
    KivEvents::OnPlayerRespawn.subscribe(this, &RagDollDataCopier::onPlayerRespawn);
    Kiv::OnEnable();
}

// Mirrors OnEnable, so a disabled copier gets no respawn calls and enabling it again does not
// subscribe it twice.
void RagDollDataCopier::OnDisable() {
    KivEvents::OnPlayerRespawn.unsubscribe(this, &RagDollDataCopier::onPlayerRespawn);
    Kiv::OnDisable();
}

void RagDollDataCopier::Start() { SetToPose(); }

void RagDollDataCopier::SetToPose() {
    for (const JointData& part : bodyParts) {
        // A pair with either side unset is skipped, and the remaining bones are still posed.
        if (!part.Target || !part.ReTarget) continue;
        part.ReTarget->setPosition(part.Target->position());
        part.ReTarget->setRotation(part.Target->rotation());
    }
}

STUNTLINE_COMPONENT(RagDollDataCopier);
