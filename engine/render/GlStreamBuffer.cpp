/*
 * Draws triangle lists whose vertices change from call to call. The constructor fixes the vertex
 * layout once, and draw replaces the buffer's contents and issues an unindexed draw.
 */
#include "engine/render/GlStreamBuffer.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace {

void attribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GlStreamBuffer::Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlStreamBuffer::GlStreamBuffer() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Attributes remember the buffer bound at this point, even though it has no storage yet; draw
    // fills that same buffer later.
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlStreamBuffer::draw(const std::vector<Vertex>& vertices) const {
    if (vertices.empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // A fresh store each time, so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Three consecutive vertices form a triangle, with no sharing between triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}
