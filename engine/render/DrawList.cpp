/*
 * Splits one camera's draws into opaque and blended lists as they are added, noting each one's
 * depth in view space, and sorts the blended ones on request.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

#include <algorithm>

float DrawList::depthOf(const Vector3& worldPoint) const { return (worldToCamera_ * Vector4(worldPoint, 1.0f)).z; }

void DrawList::addMesh(const Mesh& mesh, const Material& material, const Matrix4x4& model) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    const bool blended = material.isSprite() || material.color().a < 1.0f;
    // The fourth column is the model's translation, so a mesh is ordered by its origin, not its
    // nearest surface.
    item.depth = depthOf(Vector3(model[3]));
    (blended ? blended_ : opaque_).push_back(std::move(item));
}

void DrawList::addTriangles(const Texture2D* texture, std::vector<WorldVertex> vertices, const Vector3& centre) {
    if (vertices.empty()) return;
    DrawItem item;
    item.texture = texture;
    item.vertices = std::move(vertices);
    item.depth = depthOf(centre);
    blended_.push_back(std::move(item));
}

std::vector<const DrawItem*> DrawList::blendedFarthestFirst() const {
    // These pointers reach into blended_, so adding another blended draw can invalidate them.
    std::vector<const DrawItem*> order;
    order.reserve(blended_.size());
    for (const DrawItem& item : blended_) order.push_back(&item);
    // Draws at equal depth keep the order they were added in.
    std::stable_sort(order.begin(), order.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->depth > b->depth; });
    return order;
}
