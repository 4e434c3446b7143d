#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class RectTransform;

// Shows scene objects (a showroom model, say) only while a menu panel is on the screen, so a model never
// stays behind over another screen once its panel has slid away.
class ShownWithPanel : public MonoBehaviour {
public:
    Ref<RectTransform> panel;
    std::vector<Ref<GameObject>> objects;

    static void reflect(Reflect<ShownWithPanel>& r);

protected:
    void LateUpdate() override;

private:
    bool panelOnScreen() const;
};
