/*
 * Answers what the groups on and above an object say about its alpha, interaction and raycasts.
 * The three queries share one upward walk and differ in the visitor they pass, whose result says
 * whether to go on. An object without groups gets alpha 1 and true for the other two.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include <algorithm>

namespace {

// Visits the alive groups from the object upwards until one ignores its parents; stops when `visit` says so.
template <class Visit>
void forEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
            if (!group->isAlive()) continue;
            // The group is visited before its ignore flag is read, so its own settings still
            // count.
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::reflect(Reflect<CanvasGroup>& r) {
    r.field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

STUNTLINE_COMPONENT(CanvasGroup);

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::alphaFor(const GameObject& object) {
    float alpha = 1.0f;
    // The comma expression returns true whatever the alpha, so the walk goes on multiplying: 0.5
    // and 0.5 give 0.25.
    forEachGroup(object, [&](const CanvasGroup& g) { return (alpha *= g.alpha()), true; });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the visitor's answer, so the first group that says no ends the
    // walk with false.
    forEachGroup(object, [&](const CanvasGroup& g) { return (allowed = g.interactable()); });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return (allowed = g.blocksRaycasts()); });
    return allowed;
}
