#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

// Applies the process's effects choice to a scene: its effect components and the main camera.
class QualityManager : public MonoBehaviour {
public:
    std::vector<Ref<Behaviour>> Effects;

    static void reflect(Reflect<QualityManager>& r);

protected:
    void Start() override;
};
