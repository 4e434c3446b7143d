/*
 * Holds a renderer's material, shared until material() is called, which then makes a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Reflect.h"

void Renderer::reflect(Reflect<Renderer>& r) { r.field("material", &Renderer::material_); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        // Copied once, so edits through the result leave other renderers alone.
        material_ = material_ ? std::make_shared<Material>(*material_) : Material::create();
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The given material counts as owned, so material() returns it without copying.
    ownsMaterial_ = true;
}

const Material& Renderer::drawMaterial() const {
    static const Material plain;
    return material_ ? *material_ : plain;
}
