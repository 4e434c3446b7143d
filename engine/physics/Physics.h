/*
 * The static front of the physics engine: game code sets gravity and collision rules here and
 * casts rays. Layer rules take layer numbers from 0 to 31, while ray casts take a mask with one
 * bit for each layer.
 */
#pragma once
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <string>
#include <vector>

class Collider;

// UseGlobal follows queriesHitTriggers; the other two override it for a single query.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The world's settings and queries: gravity, which layers and colliders may touch, ray casts.
class Physics {
public:
    // This is a mask, not a layer number: 1 << 2 is 4, the bit of layer 2. The default mask is its
    // complement, so plain casts pass through that layer.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void setGravity(const Vector3& gravity);
    // Whether ray casts hit triggers when a query does not say.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // Names a project layer (8 to 31).
    static void defineLayer(int layer, const std::string& name);
    // Holds in both directions, so the order of the layers does not matter; passing false lets
    // them touch again.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    static void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool getIgnoreCollision(Collider* a, Collider* b);

    // Returns whether anything was hit, and writes `hit` only then.
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};
