/*
 * Holds a material's shader name, textures, colours and floats, and reads materials from data. The
 * main texture and colour have their own members, while other properties go into maps by name.
 * Materials asked for by name come from a shared table, so equal names give the same object, and
 * the field codec at the end uses that table or makes an unnamed material.
 */
#include "engine/render/Material.h"

#include "engine/core/ClassState.h"
#include "engine/render/Shader.h"

namespace {

constexpr const char* mainTextureProperty = "_MainTex";
constexpr const char* colorProperty = "_Color";

// A local static is built on the first call, so it is ready even if static initialisers elsewhere
// ask for it early.
std::map<std::string, std::shared_ptr<Material>>& namedMaterials() {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    return materials;
}

// Clearing drops only the table's own references: materials held elsewhere live on, but a later
// lookup of the same name makes a new one.
const ClassState::Registrar resetNamed{[] { namedMaterials().clear(); }};

bool readMaterialField(const std::string& key, const Value& value, Material& m, FieldReadContext& c) {
    if (key == "color") {
        Color color;
        if (!FieldCodec<Color>::read(value, color, c)) return false;
        m.setColor(color);
    } else if (key == "texture") {
        std::shared_ptr<Texture2D> texture;
        if (!FieldCodec<std::shared_ptr<Texture2D>>::read(value, texture, c)) return false;
        m.setMainTexture(texture);
    } else if (key == "shader") {
        std::string shader;
        if (!FieldCodec<std::string>::read(value, shader, c)) return false;
        m.setShaderName(shader);
    } else if (key == "textureOffset" || key == "textureScale") {
        Vector2 v2{0.0f};
        if (!FieldCodec<Vector2>::read(value, v2, c)) return false;
        key == "textureOffset" ? m.setMainTextureOffset(v2) : m.setMainTextureScale(v2);
    } else if (key != "name") {
        return c.error(value, "unknown material field '" + key + "'"), false;
    }
    return true;
}

bool readMaterialFields(const Value& v, Material& m, FieldReadContext& c) {
    bool ok = true;
    // The read stands before `&& ok`, so later fields are still read after a failure and their
    // errors reported too.
    for (const auto& [key, value] : v.entries()) ok = readMaterialField(key, value, m, c) && ok;
    return ok;
}

}  // namespace

Material::Material() : Material(Shader::standard) {}
Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::create(const Color& color, std::string shaderName) {
    auto m = std::make_shared<Material>(shaderName.empty() ? std::string(Shader::standard) : std::move(shaderName));
    m->setColor(color);
    return m;
}

std::shared_ptr<Material> Material::named(const std::string& name) {
    // Indexing inserts an empty slot for a new name, which is filled just below with a standard
    // material.
    auto& slot = namedMaterials()[name];
    if (!slot) {
        slot = create();
        slot->setName(name);
    }
    return slot;
}

bool Material::isSprite() const { return shaderName_ == Shader::spritesDefault; }

void Material::setTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
    if (property == mainTextureProperty)
        mainTexture_ = std::move(texture);
    else
        textures_[property] = std::move(texture);
}

std::shared_ptr<Texture2D> Material::getTexture(const std::string& property) const {
    if (property == mainTextureProperty) return mainTexture_;
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

// Only the main texture has an offset; other property names are ignored.
void Material::setTextureOffset(const std::string& property, const Vector2& offset) {
    if (property == mainTextureProperty) mainTextureOffset_ = offset;
}

void Material::setColor(const std::string& property, const Color& color) {
    if (property == colorProperty)
        color_ = color;
    else
        colors_[property] = color;
}

// An unset colour reads as black, as an unset float reads as 0 and an unset texture as null.
Color Material::getColor(const std::string& property) const {
    if (property == colorProperty) return color_;
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color::black() : it->second;
}

float Material::getFloat(const std::string& property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// Null gives no material, a scalar names a shared one, and a map describes one field by field.
// Anything else is an error and leaves `out` null.
bool FieldCodec<std::shared_ptr<Material>>::read(const Value& v, std::shared_ptr<Material>& out, FieldReadContext& c) {
    out = nullptr;
    if (v.isNull()) return true;
    if (v.isScalar()) return out = Material::named(v.text()), true;
    if (!v.isMap()) return c.error(v, "expected a material map or name, found " + v.describe()), false;
    const Value* name = v.find("name");
    out = name && name->isScalar() ? Material::named(name->text()) : Material::create();
    // With a name in the map, the fields change the shared material, so other holders of that name
    // see them. After a failure `out` stays set, with the fields that did read applied.
    return readMaterialFields(v, *out, c);
}
