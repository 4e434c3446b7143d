/*
 * Passes the stored texts and the link to a new device dialog.
 */
#include "game/startup/NativeDialog.h"

#include "platform/android/AndroidDialog.h"

void NativeDialog::init() const {
    AndroidDialog* dialog = AndroidDialog::Create(title, message, yesButton, noButton);
    dialog->urlString = urlString;
}
