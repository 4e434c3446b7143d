/*
 * Switches two lists of objects' colliders, either when something tagged Player enters the trigger
 * or, with atNewBike set, once for each newly found bike. Both ways go through apply, and bike_
 * remembers which bike has already been handled.
 */
#include "game/ride/ColliderSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/ride/Motorcycle_Controller.h"

namespace {

void setCollidersEnabled(const std::vector<Ref<GameObject>>& objects, bool enabled) {
    for (const Ref<GameObject>& object : objects)
        if (object)
            for (Collider* collider : object->getComponentsInChildren<Collider>(true)) collider->setEnabled(enabled);
}

}  // namespace

void ColliderSwitch::reflect(Reflect<ColliderSwitch>& r) {
    r.field("switchOn", &ColliderSwitch::switchOn)
        .field("switchOff", &ColliderSwitch::switchOff)
        .field("atNewBike", &ColliderSwitch::atNewBike);
}

void ColliderSwitch::apply() const {
    // Switching off comes first, so a collider reached through both lists ends up enabled.
    setCollidersEnabled(switchOff, false);
    setCollidersEnabled(switchOn, true);
}

// A bike is looked for only while none is held: a respawn removes the old one and builds the next.
void ColliderSwitch::Update() {
    // Holding the bike also keeps the scene search from running on every update.
    if (!atNewBike || bike_) return;
    bike_ = Object::findObjectOfType<Motorcycle_Controller>();
    if (bike_) apply();
}

void ColliderSwitch::OnTriggerEnter(Collider* other) {
    if (other->gameObject().compareTag("Player")) apply();
}

STUNTLINE_COMPONENT(ColliderSwitch);
