#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// Puts the privacy and withdraw pictures on their panels.
class InitializePanels : public MonoBehaviour {
public:
    Ref<GameObject> PrivacyPanel;
    Ref<GameObject> WithdrawPanel;
    std::string imagePath1, imagePath2;

    static void reflect(Reflect<InitializePanels>& r);

protected:
    void Awake() override;
};
