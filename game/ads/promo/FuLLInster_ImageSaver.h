#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Downloads the full-screen house pictures. So far only what the start-up reads exists: no picture is ever
// reported ready.
class FuLLInster_ImageSaver : public MonoBehaviour {
public:
    static inline Ref<FuLLInster_ImageSaver> instance;

    // Entry 0's picture is on disk.
    bool is_firstAvailable = false;

protected:
    void Awake() override;
};
