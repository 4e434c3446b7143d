#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

template <class T>
class Reflect;

// Which mesh its object's MeshRenderer draws: one of the built-in shapes, or a mesh set in code.
class MeshFilter : public Component {
public:
    static void reflect(Reflect<MeshFilter>& r);

    PrimitiveType primitive() const { return primitive_; }
    // Shows the built-in shape, in place of any mesh set in code.
    void setPrimitive(PrimitiveType type);
    std::shared_ptr<Mesh> mesh() const;
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    PrimitiveType primitive_ = PrimitiveType::Box;
    std::shared_ptr<Mesh> mesh_;
};
