#include "game/framework/ShownWithPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

void ShownWithPanel::reflect(Reflect<ShownWithPanel>& r) {
    r.field("panel", &ShownWithPanel::panel).field("objects", &ShownWithPanel::objects);
}

void ShownWithPanel::LateUpdate() {
    const bool shown = panelOnScreen();
    for (const Ref<GameObject>& object : objects)
        if (object && object->activeSelf() != shown) object->setActive(shown);
}

// On the screen: active, with its middle inside the screen (a sliding panel is there once it is half in).
bool ShownWithPanel::panelOnScreen() const {
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    const RectTransform::Rect r = Canvas::screenRectOf(*panel);
    const float x = r.x + r.width * 0.5f, y = r.y + r.height * 0.5f;
    return x >= 0.0f && y >= 0.0f && x <= static_cast<float>(Screen::width()) &&
           y <= static_cast<float>(Screen::height());
}

STUNTLINE_COMPONENT(ShownWithPanel);
