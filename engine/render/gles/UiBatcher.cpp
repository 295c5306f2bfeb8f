// UiBatcher: the canvas walk and the geometry of images and text.
#include "engine/render/gles/UiBatcher.h"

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
constexpr float kUnderlineDepth = 0.12f;      // below the baseline, share of the font size
constexpr float kUnderlineThickness = 0.06f;  // share of the font size

BatchVertex At(Vec2 pixel, Vec2 uv, std::uint32_t color) { return {Vec3(pixel, 0.0f), uv, color}; }

// Texture coordinates of a point given as a share of the region, y up (uv rows run top down).
Vec2 UvOf(const SpriteAtlas::Region& region, Vec2 share) { return region.At({share.x, 1.0f - share.y}); }

// The point where a ray from the centre, `degrees` clockwise from straight up, leaves the square
// from -1 to 1.
Vec2 SquareEdge(float degrees) {
    const Vec2 direction{std::sin(degrees * kDeg2Rad), std::cos(degrees * kDeg2Rad)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}
}  // namespace

UiBatcher::UiBatcher(SpriteAtlas& atlas, std::shared_ptr<const FontFamily> fonts)
    : atlas(atlas), fonts(std::move(fonts)) {}

void UiBatcher::Build(std::span<Canvas* const> canvases, Vec2 viewport, TextureLibrary& pictures, QuadBatch& batch) {
    library = &pictures;
    const Vec2 screenPerViewport = viewport / Screen::Size();
    for (const Canvas* canvas : canvases) {
        const Node& root = canvas->GetNode();
        if (!canvas->IsActiveAndEnabled() || Canvas::RootOf(root) != canvas) continue;  // nested ones draw in their root's walk
        toPixels = canvas->ScaleFactor() * screenPerViewport;
        DrawNode(root, std::nullopt, batch);
    }
    batch.SetScissor(std::nullopt);
    library = nullptr;
}

void UiBatcher::DrawNode(const Node& node, std::optional<UiRect> clip, QuadBatch& batch) {
    if (!node.ActiveInHierarchy()) return;
    const UiRect rect = UiLayout::WorldRect(node);
    if (const auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        clip = clip ? clip->Intersect(rect) : rect;
        if (clip->Width() <= 0.0f || clip->Height() <= 0.0f) return;
    }
    const auto* graphic = node.GetComponent<Graphic>();
    if (graphic && graphic->Enabled() && graphic->Draws() && (!clip || rect.Overlaps(*clip))) {
        batch.SetScissor(clip ? std::optional<ScissorRect>(ToScissor(*clip)) : std::nullopt);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, rect, batch);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, rect, batch);
        if (const auto* icon = dynamic_cast<const Icon*>(graphic)) DrawIcon(*icon, rect, batch);
    }
    for (const auto& child : node.Children()) DrawNode(*child, clip, batch);
}

ScissorRect UiBatcher::ToScissor(const UiRect& canvasRect) const {
    const UiRect pixels = ToPixels(canvasRect);
    const int x = static_cast<int>(std::floor(pixels.min.x));
    const int y = static_cast<int>(std::floor(pixels.min.y));
    return {x, y, static_cast<int>(std::ceil(pixels.max.x)) - x, static_cast<int>(std::ceil(pixels.max.y)) - y};
}

void UiBatcher::DrawImage(const Image& image, const UiRect& rect, QuadBatch& batch) {
    const Color drawn = image.DrawnColor();
    if (drawn.a <= 0.0f || (image.type == ImageType::Filled && image.FillAmount() <= 0.0f)) return;
    const SpriteAtlas::Source source = atlas.Resolve(image.sprite, *library);
    batch.SetTexture(source.texture);
    UiRect pixels = ToPixels(rect);
    const std::uint32_t color = QuadBatch::PackColor(drawn);
    const float unitPixels = UiLayout::CanvasScale(image.GetNode()).y * toPixels.y;
    float radius = kRoundedRadius * unitPixels;
    const float fill = image.type == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        DrawRadial(source, pixels, fill, color, batch);
        return;
    }
    UiRect part{Vec2(0.0f), Vec2(1.0f)};
    const int axis = image.fillMethod == FillMethod::Vertical ? 1 : 0;  // fills grow rightward or upward
    part.max[axis] = fill;
    pixels.max[axis] = pixels.min[axis] + (pixels.max[axis] - pixels.min[axis]) * fill;
    if (HasBorder(image, source)) {
        DrawSource(source, pixels, part, radius, QuadBatch::PackColor(image.DrawnColorOf(image.borderColor)), batch);
        const float inset = std::min(image.borderWidth * unitPixels, std::min(pixels.Width(), pixels.Height()) * 0.5f);
        pixels = {pixels.min + inset, pixels.max - inset};
        radius = std::max(0.0f, radius - inset);
    }
    DrawSource(source, pixels, part, radius, color, batch);
}

bool UiBatcher::HasBorder(const Image& image, const SpriteAtlas::Source& source) {
    return image.borderWidth > 0.0f && image.type == ImageType::Simple && source.shape != SpriteShape::Picture;
}

void UiBatcher::DrawSource(const SpriteAtlas::Source& source, const UiRect& pixels, const UiRect& part, float radius,
                           std::uint32_t color, QuadBatch& batch) const {
    if (source.shape == SpriteShape::Rounded) {
        DrawRounded(pixels, radius, color, batch);
        return;
    }
    const SpriteAtlas::Region& region = source.region;
    batch.AddQuad(At(pixels.min, UvOf(region, part.min), color),
                  At({pixels.max.x, pixels.min.y}, UvOf(region, {part.max.x, part.min.y}), color),
                  At(pixels.max, UvOf(region, part.max), color),
                  At({pixels.min.x, pixels.max.y}, UvOf(region, {part.min.x, part.max.y}), color));
}

// Nine cells: the disc's quarters in the corners, its middle column and row along the edges.
void UiBatcher::DrawRounded(const UiRect& pixels, float radius, std::uint32_t color, QuadBatch& batch) const {
    const float r = std::min({radius, pixels.Width() * 0.5f, pixels.Height() * 0.5f});
    if (r <= 0.0f) return;
    const SpriteAtlas::Region disc = atlas.Disc();
    const std::array<float, 4> xs{pixels.min.x, pixels.min.x + r, pixels.max.x - r, pixels.max.x};
    const std::array<float, 4> ys{pixels.min.y, pixels.min.y + r, pixels.max.y - r, pixels.max.y};
    const std::array<float, 4> shares{0.0f, 0.5f, 0.5f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const Vec2 low{shares[column], shares[row]};
            const Vec2 high{shares[column + 1], shares[row + 1]};
            batch.AddQuad(At({xs[column], ys[row]}, UvOf(disc, low), color),
                          At({xs[column + 1], ys[row]}, UvOf(disc, {high.x, low.y}), color),
                          At({xs[column + 1], ys[row + 1]}, UvOf(disc, high), color),
                          At({xs[column], ys[row + 1]}, UvOf(disc, {low.x, high.y}), color));
        }
    }
}

// A pie from straight up, clockwise, as a fan from the centre through the rect's corners.
void UiBatcher::DrawRadial(const SpriteAtlas::Source& source, const UiRect& pixels, float fill, std::uint32_t color,
                           QuadBatch& batch) const {
    const SpriteAtlas::Region& region = source.region;
    const float end = fill * 360.0f;
    std::array<BatchVertex, 7> corners{};
    std::size_t count = 0;
    const auto add = [&](Vec2 square) {
        const Vec2 share = (square + 1.0f) * 0.5f;
        corners[count++] = At(pixels.min + share * pixels.Size(), UvOf(region, share), color);
    };
    add(Vec2(0.0f));
    add(SquareEdge(0.0f));
    for (float corner = 45.0f; corner < end; corner += 90.0f) add(SquareEdge(corner));
    add(SquareEdge(end));
    batch.AddFan(std::span(corners.data(), count));
}

void UiBatcher::DrawText(const Text& text, const UiRect& rect, QuadBatch& batch) {
    const Color drawn = text.DrawnColor();
    if (!fonts || drawn.a <= 0.0f) return;
    batch.SetTexture({});
    const TextLayout layout = text.Layout();
    if (const auto* outline = text.GetNode().GetComponent<Outline>(); outline && outline->Enabled()) {
        const Color shade = outline->effectColor.WithAlpha(outline->effectColor.a * drawn.a);
        // Whole pixels, at least one, so the copies stay as sharp as the text they frame.
        const float shift = std::max(1.0f, std::round(outline->distance * UiLayout::CanvasScale(text.GetNode()).y * toPixels.y));
        for (const Vec2 corner : {Vec2(-1.0f, -1.0f), Vec2(1.0f, -1.0f), Vec2(1.0f, 1.0f), Vec2(-1.0f, 1.0f)})
            DrawGlyphs(text, layout, rect.min * toPixels + corner * shift, &shade, batch);
    }
    DrawGlyphs(text, layout, rect.min * toPixels, nullptr, batch);
}

void UiBatcher::DrawGlyphs(const Text& text, const TextLayout& layout, Vec2 origin, const Color* only,
                           QuadBatch& batch) const {
    const Color drawn = text.DrawnColor();
    const std::vector<TextRun>& runs = text.Runs();
    const Vec2 scale = UiLayout::CanvasScale(text.GetNode()) * toPixels;  // layout units to pixels
    for (const TextLayout::Line& line : layout.Lines()) {
        // Whole pixels for the pen and the baseline keep glyphs drawn at their raster size sharp.
        const float baseline = std::round(origin.y + (line.top - line.height * fonts->BaselineRatio()) * scale.y);
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            const TextLayout::Glyph& glyph = layout.Glyphs()[g];
            const TextRun& run = runs[glyph.run];
            const std::uint32_t color = QuadBatch::PackColor(only ? *only : RunColor(run, drawn));
            const float pixelSize = glyph.size * scale.y;
            const float pen = std::round(origin.x + glyph.box.min.x * scale.x);
            if (!run.link.empty())
                DrawUnderline(pen, origin.x + glyph.box.max.x * scale.x, baseline, pixelSize, color, batch);
            const int raster = SpriteAtlas::RasterSize(pixelSize);
            const SpriteAtlas::Glyph* bitmap = atlas.FindGlyph(fonts->Face(run.bold), glyph.codePoint, raster);
            if (!bitmap || bitmap->size.x <= 0.0f) continue;
            const Vec2 stretch = Vec2(glyph.size * scale.x, pixelSize) / static_cast<float>(raster);
            DrawGlyph(*bitmap, Vec2(pen, baseline) + bitmap->offset * stretch, stretch, color,
                      run.italic ? kItalicSlant : 0.0f, baseline, batch);
        }
    }
}

// The glyph's own box is centred, not its em square: icon fonts draw each picture about the
// middle of the square, and a box centred in the rect stays centred whatever the face's metrics.
void UiBatcher::DrawIcon(const Icon& icon, const UiRect& rect, QuadBatch& batch) {
    const Color drawn = icon.DrawnColor();
    if (drawn.a <= 0.0f) return;
    const std::shared_ptr<const Font> face = FontLibrary::Find(icon.font);
    if (!face) return;
    const UiRect pixels = ToPixels(rect);
    const float em = std::min(pixels.Width(), pixels.Height());
    const int raster = SpriteAtlas::RasterSize(em);
    const SpriteAtlas::Glyph* bitmap = atlas.FindGlyph(*face, icon.codePoint, raster);
    if (!bitmap || bitmap->size.x <= 0.0f) return;
    batch.SetTexture({});
    const Vec2 stretch(em / static_cast<float>(raster));
    const Vec2 size = bitmap->size * stretch;
    const Vec2 centre = (pixels.min + pixels.max) * 0.5f;
    const Vec2 topLeft{std::round(centre.x - size.x * 0.5f), std::round(centre.y + size.y * 0.5f)};
    DrawGlyph(*bitmap, topLeft, stretch, QuadBatch::PackColor(drawn), 0.0f, topLeft.y, batch);
}

void UiBatcher::DrawGlyph(const SpriteAtlas::Glyph& glyph, Vec2 topLeft, Vec2 stretch, std::uint32_t color, float slant,
                          float baseline, QuadBatch& batch) const {
    const Vec2 bottomRight = topLeft + Vec2(glyph.size.x, -glyph.size.y) * stretch;
    const auto x = [&](float at, float y) { return at + (y - baseline) * slant; };
    const SpriteAtlas::Region& uv = glyph.region;
    batch.AddQuad(At({x(topLeft.x, bottomRight.y), bottomRight.y}, {uv.uvMin.x, uv.uvMax.y}, color),
                  At({x(bottomRight.x, bottomRight.y), bottomRight.y}, uv.uvMax, color),
                  At({x(bottomRight.x, topLeft.y), topLeft.y}, {uv.uvMax.x, uv.uvMin.y}, color),
                  At({x(topLeft.x, topLeft.y), topLeft.y}, uv.uvMin, color));
}

Color UiBatcher::RunColor(const TextRun& run, const Color& drawn) {
    if (run.color) return run.color->WithAlpha(run.color->a * drawn.a);
    if (!run.link.empty()) return kLinkColor.WithAlpha(drawn.a);
    return drawn;
}

void UiBatcher::DrawUnderline(float left, float right, float baseline, float pixelSize, std::uint32_t color,
                              QuadBatch& batch) const {
    const float top = baseline - pixelSize * kUnderlineDepth;
    const float bottom = top - std::max(1.0f, pixelSize * kUnderlineThickness);
    const Vec2 uv = atlas.White().Center();
    batch.AddQuad(At({left, bottom}, uv, color), At({right, bottom}, uv, color), At({right, top}, uv, color),
                  At({left, top}, uv, color));
}

}  // namespace engine
