#pragma once
#include <string>

// A promotion dialog of the device: a title, a text, two buttons, and the link its positive button opens.
class NativeDialog {
public:
    NativeDialog(std::string title, std::string message)
        : NativeDialog(std::move(title), std::move(message), "Ok", "Cancel") {}
    NativeDialog(std::string title, std::string message, std::string yesButton, std::string noButton)
        : title(std::move(title)),
          message(std::move(message)),
          yesButton(std::move(yesButton)),
          noButton(std::move(noButton)) {}

    void SetUrlString(std::string url) { urlString = std::move(url); }
    // Shows the dialog; its answer comes through AndroidDialog::onDialogPopupComplete.
    void init() const;

    std::string title, message, yesButton, noButton, urlString;
};
