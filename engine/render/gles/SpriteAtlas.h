// SpriteAtlas: the layout of one RGBA texture holding everything small that the batches draw: a
// white block for plain fills, an anti-aliased disc (circles, rounded corners, particles), glyphs as
// text first needs them, and small named textures. A frame of UI and sprites then binds a single
// texture. Packing is by shelves; when something no longer fits, the atlas starts over at the next
// frame. Its side follows the screen (glyphs are drawn at screen size, so one frame's text needs
// room in proportion), but only the rows in use are stored: the texture starts kFirstRows tall and
// doubles in height as shelves need, keeping what it holds. Regions are fractions of the whole
// side either way, so growing moves nothing; drawers scale v by RowScale(). Only GL holds the whole
// picture: the atlas hands out the pieces it wrote, to be uploaded where they were placed, and
// forgets them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr int kMinSize = 512;
    static constexpr int kMaxSize = 2048;
    static constexpr int kDiscSize = 128;
    static constexpr int kMaxPackedSide = 256;  // larger pictures get a texture of their own
    static constexpr int kMaxGlyphPixels = 192;  // larger text scales these bitmaps up
    static constexpr int kFirstRows = 256;

    // Texture coordinates of a Size() square, uvMin at the top-left corner (image rows load top first).
    struct Region {
        Vec2 uvMin{0.0f};
        Vec2 uvMax{0.0f};
        Vec2 At(Vec2 t) const { return uvMin + (uvMax - uvMin) * t; }
        Vec2 Center() const { return At(Vec2(0.5f)); }
    };
    struct Glyph {
        Region region;
        Vec2 offset{0.0f};  // from the pen on the baseline to the bitmap's top-left, pixels, y up
        Vec2 size{0.0f};    // bitmap pixels; zero for blank glyphs
        int rasterSize = 0;
    };
    // Where a sprite name's pixels are: in the atlas, or in a texture of its own (then `texture`
    // names it and the region spans it all).
    struct Source {
        std::string texture;
        Region region;
    };

    // Something written into the atlas: its pixels and where their top-left corner goes.
    struct Piece {
        int x = 0;
        int y = 0;
        PixelImage pixels;
    };

    explicit SpriteAtlas(int side = kMaxSize);

    // The side for a screen of that many pixels: a power of two reaching its longer side.
    static int SizeFor(Vec2 screenPixels);
    Region White() const { return white; }
    Region Disc() const { return disc; }

    // "" plain, "rounded", "circle", else a picture of the library; an unknown one draws plain.
    Source Resolve(const std::string& sprite, TextureLibrary& library);
    // Null when the atlas is full; the glyph then shows from the next frame on.
    const Glyph* FindGlyph(const Font& face, char32_t codePoint, int pixelSize);
    // The size glyphs for text `pixels` tall are rasterised at: one of a few steps per octave, so
    // that animated text sizes do not fill the atlas with near-copies.
    static int RasterSize(float pixels);

    // What the texture needs before the pieces, when the last call left it otherwise: storage of
    // Size() by Rows(), its first `keptRows` rows kept as they are and the rest transparent.
    struct Storage {
        int width = 0;
        int height = 0;
        int keptRows = 0;  // 0 after starting over
    };
    std::optional<Storage> TakeStorage();
    // The pieces written since the last call, in the order written.
    std::vector<Piece> TakePieces();
    // Call between frames, when no batch holds regions. Starts over at SizeFor(screenPixels) when
    // that is larger than the side now; else, when something did not fit, starts over, at double
    // the side (up to kMaxSize) when the last frame alone filled it, as that frame needs more.
    void BeginFrame(Vec2 screenPixels);
    int Size() const { return size; }
    // The rows of the texture: shelves fill them from the top, and they double as shelves need.
    int Rows() const { return rows; }
    // Size() / Rows(): what a region's v is multiplied by to sample the stored rows.
    float RowScale() const { return static_cast<float>(size) / static_cast<float>(rows); }

private:
    struct Packed {
        Region region;
        std::uint64_t version = 0;
    };
    void Start();
    void StartAt(int side);
    std::optional<std::pair<int, int>> Allocate(int width, int height);
    // Adds rows until a shelf reaching `bottom` is stored; false when it passes the side.
    bool Fits(int bottom);
    Region RegionOf(int x, int y, int width, int height) const;
    PixelImage& NewPiece(std::pair<int, int> at, int width, int height);
    void DrawWhite();
    void DrawDisc();
    std::optional<Region> Pack(const PixelImage& picture);

    int size = 0;
    int rows = 0;
    int storedRows = 0;  // as the last TakeStorage left the texture
    std::vector<Piece> pieces;
    bool restarted = true;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool full = false;
    int framesSinceStart = 0;
    Region white;
    Region disc;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::string, Packed> pictures;
    std::unordered_map<std::string, std::uint64_t> ownTextures;  // by version; kept when starting over
};

}  // namespace engine
