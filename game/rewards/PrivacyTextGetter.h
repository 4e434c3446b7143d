#pragma once
#include "engine/core/MonoBehaviour.h"

// Loads the privacy text for the start-up. Only the start-up's call exists so far; it logs.
class PrivacyTextGetter : public MonoBehaviour {
public:
    static void reflect(Reflect<PrivacyTextGetter>& r);

    void onloadprivacycontent();
};
