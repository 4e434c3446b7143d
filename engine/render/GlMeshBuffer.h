#pragma once

class Mesh;

// A mesh on the GPU: positions, normals and texture coordinates interleaved, with its triangle indices.
class GlMeshBuffer {
public:
    explicit GlMeshBuffer(const Mesh& mesh);
    ~GlMeshBuffer();
    GlMeshBuffer(const GlMeshBuffer&) = delete;
    GlMeshBuffer& operator=(const GlMeshBuffer&) = delete;

    void draw() const;

private:
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    int indexCount_ = 0;
};
