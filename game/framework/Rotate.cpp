#include "game/framework/Rotate.h"

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

void Rotate::reflect(Reflect<Rotate>&) {}

// A fixed amount per frame, not per second: the wheels it drives spin with the frame rate.
void Rotate::Update() { transform().rotate({5.0f, 0.0f, 0.0f}); }

STUNTLINE_COMPONENT(Rotate);
