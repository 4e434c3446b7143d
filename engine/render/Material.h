#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

// How a surface looks: a colour, a main texture with its offset and scale, and the shader by name.
// "Sprites/Default" draws unlit and blended, as sprites are; any other name draws lit by the scene's light.
// Materials are shared by every renderer that uses them.
class Material {
public:
    Material();
    explicit Material(std::string shaderName);

    static std::shared_ptr<Material> create(const Color& color = Color::white(), std::string shaderName = {});
    // The material a scene file shares under this name, made on first use; one set per runtime.
    static std::shared_ptr<Material> named(const std::string& name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string name) { shaderName_ = std::move(name); }
    // Unlit and alpha-blended.
    bool isSprite() const;

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(const Vector2& offset) { mainTextureOffset_ = offset; }
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void setMainTextureScale(const Vector2& scale) { mainTextureScale_ = scale; }

    // Properties by shader name: "_MainTex" is the main texture and "_Color" the colour; others are kept
    // for whoever reads them.
    void setTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> getTexture(const std::string& property) const;
    void setTextureOffset(const std::string& property, const Vector2& offset);
    void setColor(const std::string& property, const Color& color);
    Color getColor(const std::string& property) const;
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    float getFloat(const std::string& property) const;

private:
    std::string name_;
    std::string shaderName_;
    Color color_ = Color::white();
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainTextureOffset_{0.0f};
    Vector2 mainTextureScale_{1.0f};
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

// {name: N, color: [r, g, b, a], texture: path, shader: S, textureOffset: [x, y], textureScale: [x, y]}.
// With a name, every field naming it shares one material; a bare name refers to it without changing it.
template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCopy<std::shared_ptr<Material>> {
    static bool read(const Value& v, std::shared_ptr<Material>& out, FieldReadContext& c);
};
