/*
 * Declares a component whose two click handlers switch its three scene objects between opposite
 * states as one group.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Opens and closes the scrolling privacy text.
class privacypolicy : public MonoBehaviour {
public:
    Ref<GameObject> scrollview;
    Ref<GameObject> crossbt;
    Ref<GameObject> privacyButton;

    static void reflect(Reflect<privacypolicy>& r);

    void OnPrivacyButtonClicked();
    void OnExitButtonClicked();
};
