/*
 * Keeps the last figure public and the running totals private; the text and the refresh window are
 * the fields registered for reflection.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Text;

// A frame-rate readout, refreshed every half second.
class fpschecker : public MonoBehaviour {
public:
    Ref<Text> fpsText;
    float m_refreshTime = 0.5f;
    float m_lastFramerate = 0.0f;

    static void reflect(Reflect<fpschecker>& r);

protected:
    void Update() override;

private:
    float timeCounter_ = 0.0f;
    int frameCounter_ = 0;
};
