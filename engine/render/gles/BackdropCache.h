// BackdropCache: the picture of a camera's backdrop (its first draws, which stay the same while
// nothing moves them) kept in a framebuffer of its own with its depth, so that a frame whose backdrop
// arrives as the last one did copies it in instead of drawing it again, and what is drawn after it
// still hides behind it. A backdrop is told apart from the last by everything its pixels depend on:
// the view, the lights, the size, and each draw's mesh version, texture, colour and placement.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"
#include "engine/render/gles/GlesRenderTarget.h"

namespace engine {

class Mesh;
class Material;
class GlesTexture;

class BackdropCache {
public:
    struct Draw {
        const Mesh* mesh;
        const Material* material;
        const GlesTexture* texture;
        Mat4 localToWorld;
    };

    BackdropCache() = default;
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Starts gathering a backdrop.
    void Begin();
    // Something every draw of the backdrop depends on (the view, the lights); of a type without
    // padding, as its bytes are compared.
    template <class T>
    void Note(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t at = gathered.size();
        gathered.resize(at + sizeof(T));
        std::memcpy(gathered.data() + at, &value, sizeof(T));
    }
    void Add(const Draw& draw, std::uint64_t meshVersion, std::uint64_t textureVersion);
    std::span<const Draw> Draws() const { return draws; }
    // Whether the kept picture shows the backdrop gathered.
    bool Holds() const { return valid && gathered == kept; }

    // Binds a framebuffer of that size, with a depth buffer like `target`'s, to draw the gathered
    // backdrop into; false where none can be made or a copy was refused (logged once), and then
    // `target` stays bound.
    bool BindTarget(GLuint target, int width, int height);
    // The picture drawn since BindTarget shows the gathered backdrop.
    void Keep();
    // Copies the kept picture's colour and depth into `target` and binds it; false where GL
    // refuses (logged; the picture is given up).
    bool CopyTo(GLuint target);
    // Frees the framebuffer; the next backdrop is drawn again.
    void Release();

private:
    // The depth format of `target`'s depth buffer, or 0 where a copy of it cannot be made.
    static GLenum DepthFormatOf(GLuint target);
    bool Allocate(GLuint target, GLenum depthFormat, int newWidth, int newHeight);

    std::vector<Draw> draws;
    std::vector<unsigned char> gathered;  // the bytes of the view and of each draw
    std::vector<unsigned char> kept;      // those of the kept picture
    GlesRenderTarget picture;
    GLenum format = 0;
    GLuint pairedWith = 0;  // the framebuffer it copies into, whose depth format it has
    int width = 0, height = 0;
    bool valid = false;
    bool checked = false;  // whether a copy into `pairedWith` has gone through
    bool refused = false;  // by the driver: every backdrop is drawn as it comes
};

}  // namespace engine
