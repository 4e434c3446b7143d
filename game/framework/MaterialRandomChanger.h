#pragma once
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <vector>

class Material;

// Gives its renderer one of several looks at random.
class MaterialRandomChanger : public MonoBehaviour {
public:
    std::vector<std::shared_ptr<Material>> materials;

    static void reflect(Reflect<MaterialRandomChanger>& r);

protected:
    void Start() override;
};
