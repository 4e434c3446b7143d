#pragma once

class Texture2D;

// A texture's pixels on the GPU, with its filter and wrap modes.
class GlTexture {
public:
    explicit GlTexture(const Texture2D& texture);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void upload(const Texture2D& texture);
    void bind() const;

private:
    unsigned id_ = 0;
};
