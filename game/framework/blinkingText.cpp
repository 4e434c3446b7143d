/*
 * Advances a phase each frame and shows the texts while its sine is positive; Start replaces any
 * reflected timeCounter with a multiple of 25.
 */
#include "game/framework/blinkingText.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <cmath>

void blinkingText::reflect(Reflect<blinkingText>& r) {
    r.field("targettext", &blinkingText::targettext)
        .field("modulationMul", &blinkingText::modulationMul)
        .field("timeCounter", &blinkingText::timeCounter);
}

void blinkingText::Start() { timeCounter = static_cast<float>(Random::range(4, 8) * 25); }

void blinkingText::Update() {
    // At the default 3 per second, a full cycle of 2π takes about 2.1 s, half of it shown.
    timeCounter += modulationMul * Time::deltaTime();
    const bool shown = std::sin(timeCounter) > 0.0f;
    for (const Ref<Text>& text : targettext)
        if (text) text->setEnabled(shown);
}

STUNTLINE_COMPONENT(blinkingText);
