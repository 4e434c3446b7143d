/*
 * Keeps a balance label in step with the stored amount. Each change is written to the store first
 * and then read back by UpdateCurrency, so the field and the label show what was kept, even when
 * the sum was clamped. Start publishes the instance through Static.
 */
#include "game/progress/TotalCurrency.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"

namespace {
const ClassState::Registrar reset{[] { TotalCurrency::Static = nullptr; }};
}  // namespace

void TotalCurrency::reflect(Reflect<TotalCurrency>& r) {
    r.field("TotalCurrencytext", &TotalCurrency::TotalCurrencytext)
        .field("totalCurrency", &TotalCurrency::totalCurrency)
        .method("UpdateCurrency", &TotalCurrency::UpdateCurrency)
        .method("AddCurrency", &TotalCurrency::AddCurrency)
        .method("SubtractCurrency", &TotalCurrency::SubtractCurrency);
}

void TotalCurrency::Start() {
    UpdateCurrency();
    Static = this;
    // A time scale left at another value is put back to normal speed here.
    Time::setTimeScale(1.0f);
}

// A developer shortcut for trying the store.
void TotalCurrency::Update() {
    if (Input::getKeyDown(KeyCode::P)) AddCurrency(developerBonus);
}

void TotalCurrency::UpdateCurrency() {
    totalCurrency = PlayerProgress::TotalCurrency.get();
    if (TotalCurrencytext) TotalCurrencytext->setText(std::to_string(totalCurrency));
}

void TotalCurrency::AddCurrency(int amount) {
    PlayerProgress::TotalCurrency.add(amount);
    UpdateCurrency();
}

void TotalCurrency::SubtractCurrency(int amount) {
    // Widened before negating, because negating INT_MIN as an int would overflow.
    PlayerProgress::TotalCurrency.add(-static_cast<long long>(amount));
    UpdateCurrency();
}

int TotalCurrency::getCurrencyCount() const { return PlayerProgress::TotalCurrency.get(); }

STUNTLINE_COMPONENT(TotalCurrency);
