#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <string>

// The answers a native dialog reports; only OK and Cancel come from the two-button dialog.
enum class MessageState { OK = 0, YES = 1, Cancel = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

// The device's two-button dialog, as the dialog plugin offers it: Create shows it over the game, and the
// answer (positive 0, negative 1) is reported once through onDialogPopupComplete. On this platform the dialog
// is an in-game modal: its buttons, Return (positive) or the back key (negative) answer it.
class AndroidDialog : public MonoBehaviour {
public:
    static constexpr const char* objectName = "AndroidDialogPopup";
    static constexpr int positive = 0;
    static constexpr int negative = 1;

    static inline Event<MessageState> onDialogPopupComplete;

    std::string title, message, ok, cancel, urlString;

    static void reflect(Reflect<AndroidDialog>& r);

    static AndroidDialog* Create(const std::string& title, const std::string& message, const std::string& ok,
                                 const std::string& cancel);
    // The native side's answer: the positive button opens urlString. The dialog is gone afterwards.
    void answer(int code);

protected:
    void Update() override;

private:
    void ShowDialogPopup();
    bool answered_ = false;
};
