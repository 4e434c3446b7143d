#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>

template <class T>
class Reflect;
class Camera;
class DrawList;

// Anything that draws in the world. Its material is shared (sharedMaterial) until someone asks for
// material(): from then on the renderer draws with a copy of its own, so recolouring one object leaves
// the others that share the material alone.
class Renderer : public Behaviour {
public:
    static void reflect(Reflect<Renderer>& r);

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (copied from the shared one on first use).
    const std::shared_ptr<Material>& material();
    void setMaterial(std::shared_ptr<Material> material);

    // Adds what this renderer shows to a camera's draw list.
    virtual void collect(DrawList& list, const Camera& camera) const = 0;

protected:
    // The material to draw with: a plain white one when none was given.
    const Material& drawMaterial() const;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};
