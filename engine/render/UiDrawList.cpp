// UiDrawList: the canvas walk and the geometry of images and text.
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// Turns canvases into one flat list of polygons and glyphs in viewport pixels. Build empties the
// lists and walks each root canvas, a parent before its children, so that children draw over it.
// DrawNode narrows the mask on the way down and sets the clip that AddPolygon and AddGlyph copy
// into their items. The pixel scale and the picture library are set by Build too, so the drawing
// methods rely on being called from its walk. Polygons share one corner list, each item holding a
// range of it.
constexpr float kUnderlineDepth = 0.12f;      // below the baseline, share of the font size
constexpr float kUnderlineThickness = 0.06f;  // share of the font size

// The point where a ray from the centre, `degrees` clockwise from straight up, leaves the square
// from -1 to 1.
Vec2 SquareEdge(float degrees) {
    const Vec2 direction{std::sin(degrees * kDeg2Rad), std::cos(degrees * kDeg2Rad)};
    // Dividing by the larger part puts the point on the edge: 45 degrees gives (1, 1), 90 gives
    // (1, 0). Sine and cosine are never both zero, so neither is the divisor.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}
}  // namespace

// The family may be null: DrawText then draws nothing, while images and icons, which do not use
// it, still draw.
UiDrawList::UiDrawList(std::shared_ptr<const FontFamily> fonts) : fonts(std::move(fonts)) {}

void UiDrawList::Build(std::span<Canvas* const> canvases, Vec2 viewport, const TextureLibrary& pictures) {
    items.clear();
    corners.clear();
    library = &pictures;
    // Carries screen pixels over to a viewport of another size: 960 by 540 for a screen of 1920 by
    // 1080 gives 0.5 both ways.
    const Vec2 screenPerViewport = viewport / Screen::Size();
    for (const Canvas* canvas : canvases) {
        const Node& root = canvas->GetNode();
        if (!canvas->IsActiveAndEnabled() || Canvas::RootOf(root) != canvas) continue;  // nested ones draw in their root's walk
        toPixels = canvas->ScaleFactor() * screenPerViewport;
        DrawNode(root, std::nullopt);
    }
    // The library is only borrowed for the walk, so no pointer to it is kept past the call.
    library = nullptr;
}

// The mask is passed by value, so a RectMask narrows it for its own node and those below, not for
// siblings. An inactive node ends the walk for its whole subtree.
void UiDrawList::DrawNode(const Node& node, std::optional<UiRect> mask) {
    if (!node.ActiveInHierarchy()) return;
    const UiRect rect = UiLayout::WorldRect(node);
    if (const auto* rectMask = node.GetComponent<RectMask>(); rectMask && rectMask->Enabled()) {
        mask = mask ? mask->Intersect(rect) : rect;
        if (mask->Width() <= 0.0f || mask->Height() <= 0.0f) return;
    }
    const auto* graphic = node.GetComponent<Graphic>();
    // A rect outside the mask skips only this node's graphic. The children are still walked, since
    // they may reach beyond their parent's rect and into the mask.
    if (graphic && graphic->Enabled() && graphic->Draws() && (!mask || rect.Overlaps(*mask))) {
        // Set anew for each graphic, to nothing when there is no mask, or the clip of a node drawn
        // earlier would stay in force.
        clip = mask ? std::optional<ScissorRect>(ToScissor(*mask)) : std::nullopt;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, rect);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, rect);
        if (const auto* icon = dynamic_cast<const Icon*>(graphic)) DrawIcon(*icon, rect);
    }
    for (const auto& child : node.Children()) DrawNode(*child, mask);
}

// The pixels whose centres lie inside, as a rect drawn over the mask covers them: a pixel more, and
// what the mask hides shows as a sliver beside a fade or a frame laid over its edge.
ScissorRect UiDrawList::ToScissor(const UiRect& canvasRect) const {
    const UiRect pixels = ToPixels(canvasRect);
    // The edges are rounded and the size is their difference, so rects sharing an edge meet
    // exactly: 10.4 to 20.6 gives x 10 and width 11, where rounding the width of 10.2 would give
    // 10.
    const int x = static_cast<int>(std::lround(pixels.min.x));
    const int y = static_cast<int>(std::lround(pixels.min.y));
    return {x, y, static_cast<int>(std::lround(pixels.max.x)) - x, static_cast<int>(std::lround(pixels.max.y)) - y};
}

// The empty and built-in names are settled before the library is asked, so a picture registered
// under one of them does not replace the shape. Has makes no picture, so building the list paints
// nothing.
SpriteShape UiDrawList::ShapeOf(const std::string& sprite) const {
    if (sprite.empty()) return SpriteShape::Plain;
    if (sprite == kRoundedSprite) return SpriteShape::Rounded;
    if (sprite == kCircleSprite) return SpriteShape::Circle;
    return library->Has(sprite) ? SpriteShape::Picture : SpriteShape::Plain;
}

void UiDrawList::DrawImage(const Image& image, const UiRect& rect) {
    const Color drawn = image.DrawnColor();
    if (drawn.a <= 0.0f || (image.type == ImageType::Filled && image.FillAmount() <= 0.0f)) return;
    const SpriteShape shape = ShapeOf(image.sprite);
    // Rounded rects are cut from the disc; unknown pictures draw plain.
    const std::string_view sprite = shape == SpriteShape::Picture ? std::string_view(image.sprite)
                                    : shape == SpriteShape::Plain ? std::string_view()
                                                                  : std::string_view(kCircleSprite);
    UiRect pixels = ToPixels(rect);
    // The vertical scale alone serves for corner radius and border width, so corners stay round
    // and borders even where the two axes scale differently.
    const float unitPixels = UiLayout::CanvasScale(image.GetNode()).y * toPixels.y;
    float radius = kRoundedRadius * unitPixels;
    const float fill = image.type == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        DrawRadial(sprite, pixels, fill, drawn);
        return;
    }
    UiRect part{Vec2(0.0f), Vec2(1.0f)};
    const int axis = image.fillMethod == FillMethod::Vertical ? 1 : 0;  // fills grow rightward or upward
    // The rect and the part of the sprite shown are cut by the same fill, so the picture is
    // uncovered, not squeezed: a bar 200 pixels wide at 0.25 draws 50 pixels with the picture's
    // left quarter. Other images have a fill of 1 and stay whole.
    part.max[axis] = fill;
    pixels.max[axis] = pixels.min[axis] + (pixels.max[axis] - pixels.min[axis]) * fill;
    if (HasBorder(image, shape)) {
        // The border is the whole shape in its own colour, with the fill laid over it further in,
        // so it also shows through a translucent fill.
        DrawSource(sprite, shape, pixels, part, radius, image.DrawnColorOf(image.borderColor));
        // Held to half the shorter side so that the inner rect cannot turn inside out: a border of
        // 8 on a height of 10 becomes 5.
        const float inset = std::min(image.borderWidth * unitPixels, std::min(pixels.Width(), pixels.Height()) * 0.5f);
        pixels = {pixels.min + inset, pixels.max - inset};
        // Taking the inset off the radius keeps both curves about the same centre, so the border
        // is as wide round a corner as along a side: 12 less 3 leaves 9.
        radius = std::max(0.0f, radius - inset);
    }
    DrawSource(sprite, shape, pixels, part, radius, drawn);
}

// Goes by the shape found, not the name: a name without a picture counts as plain and may have a
// border.
bool UiDrawList::HasBorder(const Image& image, SpriteShape shape) {
    return image.borderWidth > 0.0f && image.type == ImageType::Simple && shape != SpriteShape::Picture;
}

// Takes every corner from `first` to the end of the list, so a polygon's corners must all be in
// before this call and no others may follow them.
void UiDrawList::AddPolygon(std::string_view sprite, std::uint32_t first, const Color& color) {
    UiDrawItem& item = items.emplace_back();
    item.kind = UiDrawItem::Kind::Polygon;
    item.color = color;
    item.clip = clip;
    item.sprite = sprite;
    item.firstCorner = first;
    item.cornerCount = static_cast<std::uint32_t>(corners.size()) - first;
}

void UiDrawList::AddQuad(std::string_view sprite, const UiRect& pixels, const UiRect& part, const Color& color) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    // Corners run round the rect from the bottom left, as the fan needs; a crossed order would
    // fold the quad.
    corners.insert(corners.end(), {{pixels.min, part.min},
                                   {{pixels.max.x, pixels.min.y}, {part.max.x, part.min.y}},
                                   {pixels.max, part.max},
                                   {{pixels.min.x, pixels.max.y}, {part.min.x, part.max.y}}});
    AddPolygon(sprite, first, color);
}

void UiDrawList::DrawSource(std::string_view sprite, SpriteShape shape, const UiRect& pixels, const UiRect& part,
                            float radius, const Color& color) {
    // Rounded shapes leave `part` unused, since each cell picks its own piece of the disc. A
    // partly filled bar is therefore rounded at its moving end too.
    if (shape == SpriteShape::Rounded) {
        DrawRounded(pixels, radius, color);
        return;
    }
    AddQuad(sprite, pixels, part, color);
}

// Nine cells: the disc's quarters in the corners, its middle column and row along the edges.
void UiDrawList::DrawRounded(const UiRect& pixels, float radius, const Color& color) {
    // Corners may take at most half of each side: a rect of 100 by 20 with radius 16 gets 10. Its
    // middle row then has no height and is skipped below.
    const float r = std::min({radius, pixels.Width() * 0.5f, pixels.Height() * 0.5f});
    if (r <= 0.0f) return;
    const std::array<float, 4> xs{pixels.min.x, pixels.min.x + r, pixels.max.x - r, pixels.max.x};
    const std::array<float, 4> ys{pixels.min.y, pixels.min.y + r, pixels.max.y - r, pixels.max.y};
    // The middle cells start and end at 0.5, so they repeat a single line through the disc's
    // centre instead of stretching its curve.
    const std::array<float, 4> shares{0.0f, 0.5f, 0.5f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            AddQuad(kCircleSprite, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                    {{shares[column], shares[row]}, {shares[column + 1], shares[row + 1]}}, color);
        }
    }
}

// A pie from straight up, clockwise, as a fan from the centre through the rect's corners.
void UiDrawList::DrawRadial(std::string_view sprite, const UiRect& pixels, float fill, const Color& color) {
    const float end = fill * 360.0f;
    const auto first = static_cast<std::uint32_t>(corners.size());
    const auto add = [&](Vec2 square) {
        // One share gives both the place in the rect and the point of the sprite, so the pie
        // stretches with a rect that is not square and the picture stays in place.
        const Vec2 share = (square + 1.0f) * 0.5f;
        corners.push_back({pixels.min + share * pixels.Size(), share});
    };
    // The centre comes first because polygons are fanned from their first corner; this also fills
    // pies past half, whose outline bends inward there.
    add(Vec2(0.0f));
    add(SquareEdge(0.0f));
    // The square's corners lie at 45, 135, 225 and 315 degrees, and those before the end join the
    // outline. A fill of 0.5 ends at 180 and passes two, making five points with the centre, the
    // top and the bottom.
    for (float corner = 45.0f; corner < end; corner += 90.0f) add(SquareEdge(corner));
    add(SquareEdge(end));
    AddPolygon(sprite, first, color);
}

void UiDrawList::DrawText(const Text& text, const UiRect& rect) {
    const Color drawn = text.DrawnColor();
    if (!fonts || drawn.a <= 0.0f) return;
    const TextLayout layout = text.Layout();
    if (const auto* outline = text.GetNode().GetComponent<Outline>(); outline && outline->Enabled()) {
        // The outline fades along with the text: an alpha of 0.5 on each gives 0.25.
        const Color shade = outline->effectColor.WithAlpha(outline->effectColor.a * drawn.a);
        // Whole pixels, at least one, so the copies stay as sharp as the text they frame.
        const float shift = std::max(1.0f, std::round(outline->distance * UiLayout::CanvasScale(text.GetNode()).y * toPixels.y));
        for (const Vec2 corner : {Vec2(-1.0f, -1.0f), Vec2(1.0f, -1.0f), Vec2(1.0f, 1.0f), Vec2(-1.0f, 1.0f)})
            DrawGlyphs(text, layout, rect.min * toPixels + corner * shift, &shade);
    }
    // Comes after the outline's copies so that the text lies on top of them.
    DrawGlyphs(text, layout, rect.min * toPixels, nullptr);
}

// A colour in `only` replaces that of every run, link underlines included; null lets each run have
// its own.
void UiDrawList::DrawGlyphs(const Text& text, const TextLayout& layout, Vec2 origin, const Color* only) {
    const Color drawn = text.DrawnColor();
    const std::vector<TextRun>& runs = text.Runs();
    const Vec2 scale = UiLayout::CanvasScale(text.GetNode()) * toPixels;  // layout units to pixels
    for (const TextLayout::Line& line : layout.Lines()) {
        // Whole pixels for the pen and the baseline keep glyphs drawn at their raster size sharp.
        const float baseline = std::round(origin.y + (line.top - line.height * fonts->BaselineRatio()) * scale.y);
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            const TextLayout::Glyph& glyph = layout.Glyphs()[g];
            const TextRun& run = runs[glyph.run];
            const Color color = only ? *only : RunColor(run, drawn);
            const float pixelSize = glyph.size * scale.y;
            const float pen = std::round(origin.x + glyph.box.min.x * scale.x);
            // Each glyph of a link brings its own piece of line, so a link broken over two lines
            // needs no special case. The piece is added first and lies under its glyph.
            if (!run.link.empty()) DrawUnderline(pen, origin.x + glyph.box.max.x * scale.x, baseline, pixelSize, color);
            AddGlyph(fonts->Face(run.bold), glyph.codePoint, {pen, baseline}, {glyph.size * scale.x, pixelSize}, color,
                     run.italic ? kItalicSlant : 0.0f, UiDrawItem::Placing::Pen);
        }
    }
}

// The glyph's own box is centred, not its em square: icon fonts draw each picture about the
// middle of the square, and a box centred in the rect stays centred whatever the face's metrics.
void UiDrawList::DrawIcon(const Icon& icon, const UiRect& rect) {
    const Color drawn = icon.DrawnColor();
    if (drawn.a <= 0.0f) return;
    const std::shared_ptr<const Font> face = FontLibrary::Find(icon.font);
    if (!face) return;
    const UiRect pixels = ToPixels(rect);
    // The shorter side sets the em, so the icon keeps its proportions: a rect of 40 by 24 gives
    // 24.
    const float em = std::min(pixels.Width(), pixels.Height());
    AddGlyph(*face, icon.codePoint, (pixels.min + pixels.max) * 0.5f, Vec2(em), drawn, 0.0f, UiDrawItem::Placing::Centre);
}

void UiDrawList::AddGlyph(const Font& face, char32_t codePoint, Vec2 at, Vec2 em, const Color& color, float slant,
                          UiDrawItem::Placing placing) {
    UiDrawItem& item = items.emplace_back();
    item.kind = UiDrawItem::Kind::Glyph;
    item.color = color;
    item.clip = clip;
    item.face = &face;
    item.codePoint = codePoint;
    item.at = at;
    item.em = em;
    item.slant = slant;
    item.placing = placing;
}

// A run's own colour wins over the link colour. Both take on the text's alpha here, while `drawn`
// already carries it and is returned as it is.
Color UiDrawList::RunColor(const TextRun& run, const Color& drawn) {
    if (run.color) return run.color->WithAlpha(run.color->a * drawn.a);
    if (!run.link.empty()) return kLinkColor.WithAlpha(drawn.a);
    return drawn;
}

void UiDrawList::DrawUnderline(float left, float right, float baseline, float pixelSize, const Color& color) {
    const float top = baseline - pixelSize * kUnderlineDepth;
    // At least one pixel, so that small text keeps its line: size 20 gives 1.2, while size 10
    // would give 0.6 and gets 1.
    const float bottom = top - std::max(1.0f, pixelSize * kUnderlineThickness);
    // A plain fill shows no picture, so all four corners can name the same point.
    AddQuad({}, {{left, bottom}, {right, top}}, {Vec2(0.5f), Vec2(0.5f)}, color);
}

}  // namespace engine
