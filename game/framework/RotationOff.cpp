/*
 * Switches the Rotate components on two wheel objects on or off. Both public methods lead to
 * switchWheels and are reflected by name, so they can be called through reflection as well as from
 * code.
 */
#include "game/framework/RotationOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/framework/Rotate.h"

void RotationOff::reflect(Reflect<RotationOff>& r) {
    r.field("tirefront", &RotationOff::tirefront)
        .field("tirerare", &RotationOff::tirerare)
        .method("RotationOffFunction", &RotationOff::RotationOffFunction)
        .method("RotationOnFunction", &RotationOff::RotationOnFunction);
}

void RotationOff::RotationOffFunction() { switchWheels(false); }
void RotationOff::RotationOnFunction() { switchWheels(true); }

void RotationOff::switchWheels(bool on) {
    for (const Ref<GameObject>& tire : {tirefront, tirerare})
        if (tire)
            for (Rotate* spin : tire->getComponents<Rotate>()) spin->setEnabled(on);
}

STUNTLINE_COMPONENT(RotationOff);
