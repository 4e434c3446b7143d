/*
 * Copies a texture's pixels and sampling modes into a GL texture; upload can be repeated on the
 * same id when the content changes.
 */
#include "engine/render/GlTexture.h"

#include "engine/render/Texture2D.h"

#include <epoxy/gl.h>

GlTexture::GlTexture(const Texture2D& texture) {
    glGenTextures(1, &id_);
    upload(texture);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::upload(const Texture2D& texture) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are read as tightly packed, whatever alignment was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // No mipmaps are uploaded, so the minification filter must be one that does not need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
