#include "app/stuntline/FocusPause.h"

#include "app/stuntline/ScreenButtons.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

void FocusPause::beforeUpdate() {
    const bool focused = Application::isFocused();
    if (focused == focused_) return;
    focused_ = focused;
    Runtime::current().setApplicationPaused(!focused);
    // The ride's on-screen pause button shows only while a ride is under way.
    if (!focused) ScreenButtons::tap("Pause");
}
