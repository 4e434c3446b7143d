#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Text;

// A screen's own view of the framework coin balance ("TotalCurrency"), kept up to date every frame, for a
// screen that must show the balance whatever happens to the scene's coin display.
class BalanceText : public MonoBehaviour {
public:
    Ref<Text> text;

    static void reflect(Reflect<BalanceText>& r);

protected:
    void Update() override;
};
