/*
 * Shows a two-button dialog on a GameObject of its own and reports the choice through the static
 * onDialogPopupComplete event. Create fills in the texts and has DialogModal build the view; a key
 * press in Update or a call to answer then settles it. urlString is not an argument of Create, so
 * it has to be set on the returned dialog before the answer.
 */
#include "platform/android/AndroidDialog.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "platform/android/DialogModal.h"
#include "platform/android/UrlOpener.h"

namespace {
const ClassState::Registrar reset{[] { AndroidDialog::onDialogPopupComplete.clear(); }};
}  // namespace

void AndroidDialog::reflect(Reflect<AndroidDialog>& r) {
    r.field("title", &AndroidDialog::title)
        .field("message", &AndroidDialog::message)
        .field("ok", &AndroidDialog::ok)
        .field("cancel", &AndroidDialog::cancel)
        .field("urlString", &AndroidDialog::urlString)
        .method("answer", &AndroidDialog::answer);
}

AndroidDialog* AndroidDialog::Create(const std::string& title, const std::string& message, const std::string& ok,
                                     const std::string& cancel) {
    GameObject* object = GameObject::create(objectName);
    auto* dialog = object->addComponent<AndroidDialog>();
    dialog->title = title;
    dialog->message = message;
    dialog->ok = ok;
    dialog->cancel = cancel;
    // Comes after the fields are set, because the log line reads them.
    dialog->ShowDialogPopup();
    return dialog;
}

void AndroidDialog::ShowDialogPopup() {
    Debug::log("AndroidDialog: \"" + title + "\" [" + ok + "] [" + cancel + "]");
    DialogModal::build(*this);
}

// The modal holds the player's keys while it shows, as a system dialog would.
void AndroidDialog::Update() {
    if (Input::getKeyDown(KeyCode::Return))
        answer(positive);
    else if (Input::getKeyDown(KeyCode::Escape))
        answer(negative);
}

void AndroidDialog::answer(int code) {
    // Only the first answer counts; without this a second call would open the page or raise the
    // event again.
    if (answered_) return;
    answered_ = true;
    if (code == positive) {
        UrlOpener::openURL(urlString);  // the plugin's "OpenWebPage"
        onDialogPopupComplete.raise(MessageState::OK);
    } else if (code == negative) {
        onDialogPopupComplete.raise(MessageState::Cancel);
    }
    // A code that is neither positive nor negative also ends here, closing the dialog with no
    // event raised.
    Object::destroy(&gameObject());
}

STUNTLINE_COMPONENT(AndroidDialog);
