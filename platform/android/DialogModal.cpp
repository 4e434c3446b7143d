/*
 * Builds the UI objects that show a two-button dialog inside the game and routes a click back to
 * it. The whole tree hangs under the dialog's own game object: a canvas, then the dimmed backdrop,
 * then a panel holding the texts and buttons. A click ends in AndroidDialog::answer with the code
 * given to that button. The dialog's strings are read while building, so they must be set before
 * build is called.
 */
#include "platform/android/DialogModal.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/android/AndroidDialog.h"

#include <string>

namespace {

GameObject* child(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::createUI(name);
    object->transform().setParent(&parent.transform(), false);
    auto* rect = object->getComponent<RectTransform>();
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return object;
}

void label(GameObject& parent, const std::string& text, int fontSize, FontStyle style, Vector2 size) {
    auto* t = child(parent, "Label", {0, 0}, size)->addComponent<Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setFontStyle(style);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setColor(Color::white());
    // The label is as large as its button, 260 by 64, so as a raycast target it would lie between
    // a touch and the button beneath.
    t->setRaycastTarget(false);
}

void button(GameObject& panel, AndroidDialog& dialog, const std::string& name, const std::string& text, float x,
            Color colour, int code) {
    GameObject* object = child(panel, name, {x, -110}, {260, 64});
    object->addComponent<Image>()->setColor(colour);
    auto* b = object->addComponent<Button>();
    // The click handler outlives this call, so it keeps a Ref and tests it before use; a click
    // after the dialog is gone does nothing.
    Ref<AndroidDialog> answering = &dialog;
    b->onClick.listeners.subscribe(object, [answering, code] {
        if (answering) answering->answer(code);
    });
    label(*object, text, 28, FontStyle::Bold, {260, 64});
}

}  // namespace

void DialogModal::build(AndroidDialog& dialog) {
    GameObject* canvas = child(dialog.gameObject(), "DialogCanvas", {0, 0}, {0, 0});
    canvas->addComponent<Canvas>()->setSortingOrder(sortingOrder);
    auto* scaler = canvas->addComponent<CanvasScaler>();
    scaler->setUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // The sizes and offsets below are in units of this resolution; the panel's 720 is a little
    // over half of 1280.
    scaler->setReferenceResolution({1280, 720});

    GameObject* dim = child(*canvas, "Dim", {0, 0}, {0, 0});
    auto* dimRect = dim->getComponent<RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the backdrop over the whole
    // canvas.
    dimRect->setAnchorMin({0, 0});
    dimRect->setAnchorMax({1, 1});
    dim->addComponent<Image>()->setColor({0, 0, 0, 0.6f});

    GameObject* panel = child(*canvas, "Panel", {0, 0}, {720, 340});
    panel->addComponent<Image>()->setColor({0.16f, 0.17f, 0.2f, 1});
    GameObject* title = child(*panel, "Title", {0, 120}, {680, 50});
    label(*title, dialog.title, 32, FontStyle::Bold, {680, 50});
    GameObject* message = child(*panel, "Message", {0, 25}, {680, 120});
    label(*message, dialog.message, 24, FontStyle::Normal, {680, 120});
    // Centres at -150 and 150 with a width of 260 leave a gap of 40 between the buttons.
    button(*panel, dialog, "PositiveButton", dialog.ok, -150, {0.12f, 0.52f, 0.29f, 1}, AndroidDialog::positive);
    button(*panel, dialog, "NegativeButton", dialog.cancel, 150, {0.45f, 0.47f, 0.5f, 1}, AndroidDialog::negative);
}
