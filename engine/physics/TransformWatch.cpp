/*
 * Compares a transform's ancestor chain, link by link, with the copy from the last reported
 * change, and takes a new copy on any difference.
 */
#include "engine/physics/TransformWatch.h"

#include "engine/core/Transform.h"

bool TransformWatch::changed(const Transform& transform) {
    size_t i = 0;
    bool same = watching_;
    for (const Transform* t = &transform; t && same; t = t->parent(), ++i) {
        same = i < chain_.size() && chain_[i].transform == t && chain_[i].position == t->localPosition() &&
               chain_[i].rotation == t->localRotation() && chain_[i].scale == t->localScale();
    }
    // The length check catches a chain that lost ancestors at its top while the remaining links
    // still match.
    if (same && i == chain_.size()) return false;
    chain_.clear();
    for (const Transform* t = &transform; t; t = t->parent())
        chain_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
    watching_ = true;
    return true;
}
