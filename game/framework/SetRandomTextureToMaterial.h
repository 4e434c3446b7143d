#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class Renderer;
class Texture2D;

// Puts a random texture of a list into one texture slot of a renderer's material, on every enable.
class SetRandomTextureToMaterial : public MonoBehaviour {
public:
    Ref<Renderer> render;
    std::string TextureName = "_mask3";
    std::vector<std::shared_ptr<Texture2D>> Tex;

    static void reflect(Reflect<SetRandomTextureToMaterial>& r);

protected:
    void OnEnable() override;
};
