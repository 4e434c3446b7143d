/*
 * Flips a component's switch and lets its game object work out whether it should now live.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject().refreshComponent(*this);
}
