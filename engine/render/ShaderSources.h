#pragma once
#include <string>

// The GLSL of the built-in shaders.
namespace ShaderSources {
// Meshes: lit by one directional light and an ambient term, or unlit; colour × main texture.
std::string meshVertex();
std::string meshFragment();
// Triangles with a colour per vertex × texture: sprites, lines, particles and overlays.
std::string streamVertex();
std::string streamFragment();
}  // namespace ShaderSources
