/*
 * Settles whether a control may be used; the canvas groups are asked only after its own flag and
 * liveness pass.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

void Selectable::reflect(Reflect<Selectable>& r) { r.field("interactable", &Selectable::interactable_); }

bool Selectable::isInteractable() const {
    return interactable_ && isAlive() && CanvasGroup::allowsInteraction(gameObject());
}
