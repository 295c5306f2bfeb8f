// UiBatcher: turns the canvases' trees into batch geometry in viewport pixels (origin bottom-left):
// images (plain, "rounded", "circle", pictures; simple or filled; shapes with a border), text glyph
// by glyph from the same layout the UI hit-tests with, link runs coloured and underlined, an
// Outline's copies beneath, and icons, each one glyph of a named font. Canvases come lowest sort
// order first and each tree draws in tree order, so later siblings land on top. RectMasks become
// scissor rects, and graphics wholly outside their mask are left out.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/FontFamily.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/SpriteAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Icon;
class Image;
class Text;

class UiBatcher {
public:
    static constexpr float kRoundedRadius = 24.0f;  // canvas units, before the rect's own limit
    static constexpr Color kLinkColor = Color::Hex(0x2F80ED);  // links whose markup names no colour
    static constexpr float kItalicSlant = 0.2f;

    // `fonts` may be null: text is then left out.
    UiBatcher(SpriteAtlas& atlas, std::shared_ptr<const FontFamily> fonts);

    // Appends every canvas's graphics for a viewport of `viewport` pixels; pictures come from
    // `library`.
    void Build(std::span<Canvas* const> canvases, Vec2 viewport, TextureLibrary& library, QuadBatch& batch);

private:
    void DrawNode(const Node& node, std::optional<UiRect> clip, QuadBatch& batch);
    void DrawImage(const Image& image, const UiRect& rect, QuadBatch& batch);
    void DrawText(const Text& text, const UiRect& rect, QuadBatch& batch);
    // The text's glyphs with the layout's origin at `origin` pixels; `only` draws them all in one
    // colour (an outline's copies) instead of their runs' colours.
    void DrawGlyphs(const Text& text, const TextLayout& layout, Vec2 origin, const Color* only, QuadBatch& batch) const;
    void DrawIcon(const Icon& icon, const UiRect& rect, QuadBatch& batch);
    // A glyph bitmap with its top-left corner at `topLeft`, `stretch` times its raster size.
    void DrawGlyph(const SpriteAtlas::Glyph& glyph, Vec2 topLeft, Vec2 stretch, std::uint32_t color, float slant,
                   float baseline, QuadBatch& batch) const;
    // A shape or picture filling `pixels`, showing the `part` of it (0 to 1, y up) that lies there;
    // a rounded rect rounds the corners of `pixels` by up to `radius` instead.
    void DrawSource(const SpriteAtlas::Source& source, const UiRect& pixels, const UiRect& part, float radius,
                    std::uint32_t color, QuadBatch& batch) const;
    void DrawRounded(const UiRect& pixels, float radius, std::uint32_t color, QuadBatch& batch) const;
    // Borders go round shapes drawn whole: not round pictures, nor the part a fill shows.
    static bool HasBorder(const Image& image, const SpriteAtlas::Source& source);
    void DrawRadial(const SpriteAtlas::Source& source, const UiRect& pixels, float fill, std::uint32_t color,
                    QuadBatch& batch) const;
    // A link's line under one glyph's advance.
    void DrawUnderline(float left, float right, float baseline, float pixelSize, std::uint32_t color,
                       QuadBatch& batch) const;
    // A run's own colour, else the link colour for links, else the label's; alphas multiply.
    static Color RunColor(const TextRun& run, const Color& drawn);
    UiRect ToPixels(const UiRect& canvasRect) const { return {canvasRect.min * toPixels, canvasRect.max * toPixels}; }
    ScissorRect ToScissor(const UiRect& canvasRect) const;

    SpriteAtlas& atlas;
    TextureLibrary* library = nullptr;  // during Build
    std::shared_ptr<const FontFamily> fonts;
    Vec2 toPixels{1.0f};  // of the canvas being drawn
};

}  // namespace engine
