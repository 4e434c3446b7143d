#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

class Material;

// Tints each of its materials with a random colour of a list, at the first frame.
class MeterialcolorChange : public MonoBehaviour {
public:
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Color> Colors;

    static void reflect(Reflect<MeterialcolorChange>& r);

protected:
    void Start() override;
};
