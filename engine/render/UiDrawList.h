// UiDrawList: the canvases' trees flattened into the items a backend draws, in viewport pixels
// (origin bottom-left): images (plain, "rounded", "circle", pictures; simple or filled; shapes with
// a border), text glyph by glyph from the same layout the UI hit-tests with, link runs coloured and
// underlined, an Outline's copies beneath, and icons, each one glyph of a named font. Canvases come
// lowest sort order first and each tree draws in tree order, so later siblings land on top.
// RectMasks become clip rects, and graphics wholly outside their mask are left out.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/FontFamily.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiDrawItem.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Icon;
class Image;
class Text;

class UiDrawList {
public:
    static constexpr float kRoundedRadius = 24.0f;  // canvas units, before the rect's own limit
    static constexpr Color kLinkColor = Color::Hex(0x2F80ED);  // links whose markup names no colour
    static constexpr float kItalicSlant = 0.2f;

    // `fonts` may be null: text is then left out.
    explicit UiDrawList(std::shared_ptr<const FontFamily> fonts);

    // Makes the list anew from every canvas, for a viewport of `viewport` pixels; `library` tells
    // pictures from names it does not know (those draw plain).
    void Build(std::span<Canvas* const> canvases, Vec2 viewport, const TextureLibrary& library);

    std::span<const UiDrawItem> Items() const { return items; }
    std::span<const UiCorner> Corners() const { return corners; }
    std::span<const UiCorner> CornersOf(const UiDrawItem& item) const {
        return std::span(corners).subspan(item.firstCorner, item.cornerCount);
    }

private:
    void DrawNode(const Node& node, std::optional<UiRect> clip);
    void DrawImage(const Image& image, const UiRect& rect);
    void DrawText(const Text& text, const UiRect& rect);
    // The text's glyphs with the layout's origin at `origin` pixels; `only` draws them all in one
    // colour (an outline's copies) instead of their runs' colours.
    void DrawGlyphs(const Text& text, const TextLayout& layout, Vec2 origin, const Color* only);
    void DrawIcon(const Icon& icon, const UiRect& rect);
    void AddGlyph(const Font& face, char32_t codePoint, Vec2 at, Vec2 em, const Color& color, float slant,
                  UiDrawItem::Placing placing);
    // A polygon of the corners from `first` on.
    void AddPolygon(std::string_view sprite, std::uint32_t first, const Color& color);
    // An axis-aligned quad showing the `part` of the sprite (0 to 1, y up) over `pixels`.
    void AddQuad(std::string_view sprite, const UiRect& pixels, const UiRect& part, const Color& color);
    // A shape or picture filling `pixels`, showing the `part` of it that lies there; a rounded
    // rect rounds the corners of `pixels` by up to `radius` instead.
    void DrawSource(std::string_view sprite, SpriteShape shape, const UiRect& pixels, const UiRect& part, float radius,
                    const Color& color);
    void DrawRounded(const UiRect& pixels, float radius, const Color& color);
    void DrawRadial(std::string_view sprite, const UiRect& pixels, float fill, const Color& color);
    // A link's line under one glyph's advance.
    void DrawUnderline(float left, float right, float baseline, float pixelSize, const Color& color);
    SpriteShape ShapeOf(const std::string& sprite) const;
    // Borders go round shapes drawn whole: not round pictures, nor the part a fill shows.
    static bool HasBorder(const Image& image, SpriteShape shape);
    // A run's own colour, else the link colour for links, else the label's; alphas multiply.
    static Color RunColor(const TextRun& run, const Color& drawn);
    UiRect ToPixels(const UiRect& canvasRect) const { return {canvasRect.min * toPixels, canvasRect.max * toPixels}; }
    ScissorRect ToScissor(const UiRect& canvasRect) const;

    std::shared_ptr<const FontFamily> fonts;
    std::vector<UiDrawItem> items;
    std::vector<UiCorner> corners;
    const TextureLibrary* library = nullptr;  // during Build
    std::optional<ScissorRect> clip;          // of the graphic being drawn
    Vec2 toPixels{1.0f};                      // of the canvas being drawn
};

}  // namespace engine
