/*
 * Assembles the GLSL of the two programs from a common header, a shared bend function and each
 * shader's own text. The attribute locations and uniform names are a contract with the code that
 * feeds them.
 */
#include "engine/render/ShaderSources.h"

namespace {

// GLSL wants the version before any other statement, so this comes first in each source.
constexpr const char* header = "#version 330 core\n";

// u_bend = (_CurvatureX, _CurvatureY, _Dist): see Shader.h.
constexpr const char* bend = R"(
uniform vec3 u_bend;
vec4 bend(vec4 viewPosition) {
    float d = max(viewPosition.z - u_bend.z, 0.0);
    viewPosition.xy += u_bend.xy * d * d;
    return viewPosition;
}
)";

}  // namespace

// The bend sits between view and projection because it needs the distance ahead of the camera.
// With u_bend (0, -0.001, 10), a vertex at z = 30 has d = 20 and sinks by 0.4.
std::string ShaderSources::meshVertex() {
    return std::string(header) + bend + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 u_uvTransform;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    gl_Position = u_projection * bend(u_view * u_model * vec4(a_position, 1.0));
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
}
)";
}

// Lit brightness runs from 0.4 facing away to 1 facing the light; a diffuse of 0.5 gives 0.7.
// Alpha is not dimmed.
std::string ShaderSources::meshFragment() {
    return std::string(header) + R"(
in vec3 v_normal;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_lightDirection;
out vec4 fragColor;
void main() {
    vec4 color = u_color * texture(u_texture, v_uv);
    if (u_lit != 0) {
        float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
        color.rgb *= 0.4 + 0.6 * diffuse;
    }
    fragColor = color;
}
)";
}

// Takes no model matrix: positions must arrive in world space.
std::string ShaderSources::streamVertex() {
    return std::string(header) + bend + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_projection * bend(u_view * vec4(a_position, 1.0));
    v_uv = a_uv;
    v_color = a_color;
}
)";
}

std::string ShaderSources::streamFragment() {
    return std::string(header) + R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = v_color * texture(u_texture, v_uv);
}
)";
}
