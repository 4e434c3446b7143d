#pragma once
#include "engine/core/MonoBehaviour.h"

// The full-screen house-ad scene's picture. So far only the flag the start-up sets exists.
class FullInster_ImageController : public MonoBehaviour {
public:
    // The next showing is a home ad on the splash.
    static inline bool isLoadingScene = false;
};
