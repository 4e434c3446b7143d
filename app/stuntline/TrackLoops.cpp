/*
 * Finds the objects tagged "Loop" and reduces each to a span along x plus the height of its floor.
 * read takes a snapshot, so it has to be called again after another scene loads; at and ahead only
 * search the stored spans.
 */
#include "app/stuntline/TrackLoops.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

TrackLoops TrackLoops::read() {
    TrackLoops loops;
    for (const GameObject* loop : GameObject::findGameObjectsWithTag("Loop")) {
        const Transform* floor = loop->transform().find("WayIn/Floor");
        const Collider* floorCollider = floor ? floor->gameObject().getComponent<Collider>() : nullptr;
        // A loop without a collider at "WayIn/Floor" is left out altogether.
        if (!floorCollider) continue;
        // The span starts inside out, so the first solid collider sets both ends.
        Span span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  floorCollider->bounds().max().y};
        for (const Collider* c : loop->getComponentsInChildren<Collider>()) {
            if (c->isTrigger()) continue;
            span.x0 = std::min(span.x0, c->bounds().min().x);
            span.x1 = std::max(span.x1, c->bounds().max().x);
        }
        loops.spans_.push_back(span);
    }
    return loops;
}

const TrackLoops::Span* TrackLoops::at(float x) const {
    for (const Span& s : spans_)
        if (x >= s.x0 && x <= s.x1) return &s;
    return nullptr;
}

bool TrackLoops::ahead(float x, float distance) const {
    // Both comparisons are strict: from x = 10 with distance 5, a loop starting at 12 counts, but
    // not one at 10 or 15.
    return std::any_of(spans_.begin(), spans_.end(), [&](const Span& s) { return s.x0 > x && s.x0 - x < distance; });
}
