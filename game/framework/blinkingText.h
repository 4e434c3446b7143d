#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Text;

// Blinks texts on a sine, each copy starting at a random phase.
class blinkingText : public MonoBehaviour {
public:
    std::vector<Ref<Text>> targettext;
    float modulationMul = 3.0f;
    float timeCounter = 0.0f;

    static void reflect(Reflect<blinkingText>& r);

protected:
    void Start() override;
    void Update() override;
};
