/*
 * Copies the coin balance into a text label each frame, and does nothing while no label is set.
 */
#include "game/framework/BalanceText.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"

#include <string>

void BalanceText::reflect(Reflect<BalanceText>& r) { r.field("text", &BalanceText::text); }

void BalanceText::Update() {
    if (!text) return;
    const std::string balance = std::to_string(PlayerProgress::TotalCurrency.get());
    // Compares the digits first, so setText() is called only when the balance shown has changed.
    if (text->text() != balance) text->setText(balance);
}

STUNTLINE_COMPONENT(BalanceText);
