/*
 * Picks the mesh to draw: one set in code wins, otherwise the shared built-in shape is looked up
 * at each call.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Reflect.h"

void MeshFilter::reflect(Reflect<MeshFilter>& r) { r.field("primitive", &MeshFilter::primitive_); }

STUNTLINE_COMPONENT(MeshFilter);

void MeshFilter::setPrimitive(PrimitiveType type) {
    primitive_ = type;
    mesh_ = nullptr;
}

std::shared_ptr<Mesh> MeshFilter::mesh() const { return mesh_ ? mesh_ : Mesh::primitive(primitive_); }
