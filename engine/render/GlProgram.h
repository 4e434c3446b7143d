#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>
#include <unordered_map>

// A linked vertex and fragment shader with its uniforms looked up by name once.
class GlProgram {
public:
    // A program that fails to compile or link logs why and draws nothing.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const;
    void set(const char* name, const Matrix4x4& value) const;
    void set(const char* name, const glm::mat3& value) const;
    void set(const char* name, const Vector4& value) const;
    void set(const char* name, const Vector3& value) const;
    void set(const char* name, const Color& value) const;
    void set(const char* name, float value) const;
    void set(const char* name, int value) const;

private:
    int location(const char* name) const;

    unsigned id_ = 0;
    mutable std::unordered_map<std::string, int> locations_;
};
