/*
 * Keeps the global physics settings and passes queries and pair rules on to the current
 * PhysicsWorld. Gravity, the trigger default and the layer matrix live here in one shared Settings
 * object and can be set without a world, while rules between two colliders and ray casts need the
 * world itself.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ClassState.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Bit b of entry a: layers a and b do not touch.
    std::array<uint32_t, 32> ignoredLayers{};
};

// Made on first use, so it is ready even for code that runs during static initialization.
Settings& settings() {
    static Settings s;
    return s;
}

// Registers a function that puts the default settings back, clearing the layer matrix with them.
const ClassState::Registrar reset{[] { settings() = {}; }};

bool validLayer(int layer) { return layer >= 0 && layer < 32; }

void setIgnored(int layer, int other, bool ignore) {
    // Changes one direction only; the caller does the other. Ignoring layers 3 and 8 sets bit 8 in
    // row 3 and bit 3 in row 8.
    uint32_t& row = settings().ignoredLayers[static_cast<size_t>(layer)];
    row = ignore ? row | 1u << other : row & ~(1u << other);
}

PhysicsWorld& world() { return Runtime::current().module<PhysicsWorld>(); }

// An explicit choice in the query wins over the global setting.
bool hitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal ? settings().queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

Vector3 Physics::gravity() { return settings().gravity; }
void Physics::setGravity(const Vector3& gravity) { settings().gravity = gravity; }
bool Physics::queriesHitTriggers() { return settings().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { settings().queriesHitTriggers = hit; }

void Physics::defineLayer(int layer, const std::string& name) { LayerMask::define(layer, name); }

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Numbers outside 0 to 31 would index past the matrix or shift too far, so they are ignored.
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    setIgnored(layerA, layerB, ignore);
    setIgnored(layerB, layerA, ignore);
    // Pairs that already exist were filtered by the old matrix and must be looked at again. With
    // no runtime or world there are none.
    if (Runtime::exists())
        if (auto* w = Runtime::current().findModule<PhysicsWorld>()) w->layerMatrixChanged();
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return false;
    return (settings().ignoredLayers[static_cast<size_t>(layerA)] >> layerB & 1u) != 0;
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (a && b) world().ignoreCollision(*a, *b, ignore);
}

bool Physics::getIgnoreCollision(Collider* a, Collider* b) { return a && b && world().isIgnoringCollision(*a, *b); }

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // The last argument asks for the nearest hit alone. On a miss, `hit` keeps what it held.
    const auto hits = world().raycast(origin, direction, maxDistance, layerMask, hitsTriggers(triggers), false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !world().raycast(origin, direction, maxDistance, layerMask, hitsTriggers(triggers), false).empty();
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    // Asks for all hits, which the world sorts by distance.
    return world().raycast(origin, direction, maxDistance, layerMask, hitsTriggers(triggers), true);
}
