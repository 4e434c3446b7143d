/*
 * Finds a button by name and sends a tap at the centre of its screen rectangle through the input
 * system, rather than calling the button itself.
 */
#include "app/stuntline/ScreenButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

bool ScreenButtons::tap(const std::string& name) {
    GameObject* button = GameObject::find(name);
    const RectTransform* rect = button ? button->getComponent<RectTransform>() : nullptr;
    // An unknown name, an object without a RectTransform and an inactive one all end here, with no
    // tap sent. True means only that the tap was sent.
    if (!rect || !button->activeInHierarchy()) return false;
    const RectTransform::Rect r = Canvas::screenRectOf(*rect);
    Runtime::current().module<InputSystem>().tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return true;
}
