#pragma once
#include "engine/math/Vector.h"

#include <string>

// Values every shader sees. The world shaders bend the scene by three of them, for a curved horizon:
// with d = max(0, z - _Dist), where z is a vertex's distance ahead of the camera (view space), the
// vertex moves by (_CurvatureX · d², _CurvatureY · d²) across and up the view. Geometry nearer than _Dist
// stays where it is. Every value starts at 0 with each runtime.
class Shader {
public:
    static void setGlobalFloat(const std::string& name, float value);
    static float getGlobalFloat(const std::string& name);
    static void setGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 getGlobalVector(const std::string& name);

    static constexpr const char* spritesDefault = "Sprites/Default";
    static constexpr const char* standard = "Standard";
};
