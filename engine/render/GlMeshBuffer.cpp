/*
 * Turns a mesh into one interleaved vertex buffer plus an index buffer, tied together by a vertex
 * array. The constructor does the packing, uploading and attribute setup once, so draw only binds
 * the vertex array and issues one indexed call.
 */
#include "engine/render/GlMeshBuffer.h"

#include "engine/render/Mesh.h"

#include <epoxy/gl.h>
#include <vector>

namespace {

// Position 3, normal 3, texture coordinate 2.
constexpr int floatsPerVertex = 8;

// The positions decide the vertex count; a shorter normal or uv list is filled up with an upward
// normal and zero uv.
std::vector<float> interleave(const Mesh& mesh) {
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.uv();
    std::vector<float> data;
    data.reserve(p.size() * floatsPerVertex);
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector3 normal = i < n.size() ? n[i] : Vector3{0, 1, 0};
        const Vector2 uv = i < t.size() ? t[i] : Vector2{0, 0};
        data.insert(data.end(), {p[i].x, p[i].y, p[i].z, normal.x, normal.y, normal.z, uv.x, uv.y});
    }
    return data;
}

// Offsets count floats: the uv offset of 6 becomes 24 bytes within a 32-byte stride. The attribute
// reads from whichever GL_ARRAY_BUFFER is bound now.
void attribute(GLuint index, GLint size, size_t offsetFloats) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, floatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

}  // namespace

GlMeshBuffer::GlMeshBuffer(const Mesh& mesh) : indexCount_(static_cast<int>(mesh.triangles().size())) {
    const std::vector<float> data = interleave(mesh);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indices_);
    // The vertex array records this binding, so it must be bound first and unbound before another
    // index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    attribute(0, 3, 0);
    attribute(1, 3, 3);
    attribute(2, 2, 6);
    glBindVertexArray(0);
}

GlMeshBuffer::~GlMeshBuffer() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlMeshBuffer::draw() const {
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}
