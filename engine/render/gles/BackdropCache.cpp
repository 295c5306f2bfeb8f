// BackdropCache: gathering and comparing backdrops, and the framebuffer that keeps the last one.
#include "engine/render/gles/BackdropCache.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
// Compares a camera's gathered draws byte by byte with those of the picture last kept, and holds
// that picture in a framebuffer it can copy from. A caller goes through Begin, Note and Add, then
// asks Holds: on a match CopyTo is enough, otherwise BindTarget, the draws themselves and Keep
// come before it. BindTarget clears valid and Keep sets it, so a half-drawn picture does not pass
// for a finished one. Release leaves refused as it is, so after one refusal BindTarget keeps
// returning false.
GLint AttachmentParameter(GLenum attachment, GLenum parameter) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, parameter, &value);
    return value;
}
}  // namespace

BackdropCache::~BackdropCache() { Release(); }

// Empties only the gathering; kept and valid stay, as Holds compares the new bytes against them.
void BackdropCache::Begin() {
    draws.clear();
    gathered.clear();
}

// The material goes in by the values it draws with, so a colour changed in place shows as a
// difference where its address would not. Bytes join in call order: the same draws in another
// order compare unequal.
void BackdropCache::Add(const Draw& draw, std::uint64_t meshVersion, std::uint64_t textureVersion) {
    draws.push_back(draw);
    const Material& material = *draw.material;
    Note(meshVersion);
    Note(draw.texture);
    Note(textureVersion);
    Note(material.color);
    Note(material.kind);
    Note(material.RenderQueue());
    Note(draw.localToWorld);
}

// Queries the framebuffer bound at the moment, so `target` must be bound already; the argument
// only picks the attachment names, which differ for the default framebuffer. The format has to
// match because OpenGL ES copies depth only between equal formats.
GLenum BackdropCache::DepthFormatOf(GLuint target) {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples != 0) return 0;  // a multisampled picture takes no copy
    const GLenum depthAttachment = target == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilAttachment = target == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    if (AttachmentParameter(depthAttachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_NONE) return 0;
    const GLint depthBits = AttachmentParameter(depthAttachment, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const bool floating = AttachmentParameter(depthAttachment, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_FLOAT;
    const bool stencil = AttachmentParameter(stencilAttachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE &&
                         AttachmentParameter(stencilAttachment, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) == 8;
    if (floating && depthBits == 32) return stencil ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    if (!floating && depthBits == 24) return stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    // 16 bits of depth beside a stencil match no case here and end at 0.
    if (!floating && depthBits == 16 && !stencil) return GL_DEPTH_COMPONENT16;
    return 0;
}

bool BackdropCache::BindTarget(GLuint target, int newWidth, int newHeight) {
    if (refused) return false;
    if (picture.Framebuffer() == 0 || pairedWith != target || width != newWidth || height != newHeight) {
        const GLenum depthFormat = DepthFormatOf(target);
        if (depthFormat == 0 || !Allocate(target, depthFormat, newWidth, newHeight)) {
            Log::Warning("BackdropCache: no framebuffer like the screen's to keep the backdrop in, drawing it every frame");
            refused = true;
            Release();
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            return false;
        }
    }
    valid = false;
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Framebuffer());
    return true;
}

bool BackdropCache::Allocate(GLuint target, GLenum depthFormat, int newWidth, int newHeight) {
    Release();
    pairedWith = target;
    width = newWidth;
    height = newHeight;
    format = depthFormat;
    return picture.Make(width, height, format);
}

void BackdropCache::Keep() {
    kept = gathered;
    valid = true;
}

bool BackdropCache::CopyTo(GLuint target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDepthMask(GL_TRUE);
    // The stencil too, though nothing uses it: a depth buffer copied whole is a plain copy, not a pass
    // that keeps the stencil of every pixel.
    const GLbitfield stencil = GlesRenderTarget::HasStencil(format) ? GL_STENCIL_BUFFER_BIT : 0;
    // Copies that include depth must use GL_NEAREST. A scissor test left on would clip this one.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | stencil, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (checked) return true;
    // Asked once per framebuffer: a driver that takes the formats once takes them every frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Warning("BackdropCache: OpenGL error " + std::to_string(error) + " copying the backdrop, drawing it every frame");
        refused = true;
        Release();
        return false;
    }
    checked = true;
    return true;
}

// The bytes in kept remain, but with valid false Holds fails whatever they say.
void BackdropCache::Release() {
    picture.Release();
    format = 0;
    pairedWith = 0;
    width = height = 0;
    valid = false;
    checked = false;
}

}  // namespace engine
