// UiBatcher: sprites and glyph bitmaps looked up for the items, and the clip each needs.
#include "engine/render/gles/UiBatcher.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
BatchVertex At(Vec2 pixel, Vec2 uv, std::uint32_t color) { return {Vec3(pixel, 0.0f), uv, color}; }

// Texture coordinates of a point given as a share of the region, y up (uv rows run top down).
Vec2 UvOf(const SpriteAtlas::Region& region, Vec2 share) { return region.At({share.x, 1.0f - share.y}); }

// Testing the corners is enough: the clip is a rectangle and the polygon convex, so whatever lies
// between the corners is inside too. Points exactly on the edge count as inside.
bool Inside(const ScissorRect& clip, std::span<const BatchVertex> vertices) {
    for (const BatchVertex& v : vertices)
        if (v.position.x < static_cast<float>(clip.x) || v.position.x > static_cast<float>(clip.x + clip.width) ||
            v.position.y < static_cast<float>(clip.y) || v.position.y > static_cast<float>(clip.y + clip.height))
            return false;
    return true;
}
}  // namespace

UiBatcher::UiBatcher(SpriteAtlas& atlas) : atlas(atlas) {}

void UiBatcher::Add(const UiDrawList& list, TextureLibrary& library, QuadBatch& batch) {
    for (const UiDrawItem& item : list.Items()) {
        if (item.kind == UiDrawItem::Kind::Polygon) AddPolygon(item, list.CornersOf(item), library, batch);
        else AddGlyph(item, batch);
    }
    // The batch keeps its state between callers, so the last item's clip would otherwise apply to
    // whatever is added next.
    batch.SetScissor(std::nullopt);
}

void UiBatcher::SetClip(const std::optional<ScissorRect>& clip, std::span<const BatchVertex> vertices,
                        QuadBatch& batch) {
    batch.SetScissor(clip && !Inside(*clip, vertices) ? clip : std::nullopt);
}

void UiBatcher::AddPolygon(const UiDrawItem& item, std::span<const UiCorner> corners, TextureLibrary& library,
                           QuadBatch& batch) {
    // Checked before the lookup, so a polygon that cannot be drawn takes no atlas space.
    if (corners.size() < 3) return;
    sprite.assign(item.sprite);
    const SpriteAtlas::Source source = atlas.Resolve(sprite, library);
    const std::uint32_t color = QuadBatch::PackColor(item.color);
    vertices.clear();
    for (const UiCorner& corner : corners) vertices.push_back(At(corner.pixel, UvOf(source.region, corner.share), color));
    // Texture and clip must both be set before AddFan, which reads them to choose the command; the
    // clip test in turn needs the finished vertices.
    batch.SetTexture(source.texture);
    SetClip(item.clip, vertices, batch);
    batch.AddFan(vertices);
}

void UiBatcher::AddGlyph(const UiDrawItem& item, QuadBatch& batch) {
    const int raster = SpriteAtlas::RasterSize(item.em.y);
    const SpriteAtlas::Glyph* glyph = atlas.FindGlyph(*item.face, item.codePoint, raster);
    // This also covers a raster size of 0, for which FindGlyph returns null, so the division below
    // never sees it.
    if (!glyph || glyph->size.x <= 0.0f) return;
    // Brings the stepped bitmap back to the size asked for: an em of 100 is rasterised at 102 and
    // scaled by about 0.98.
    const Vec2 stretch = item.em / static_cast<float>(raster);
    Vec2 topLeft = item.at + glyph->offset * stretch;
    float baseline = item.at.y;
    // Here the bitmap's own box is centred on the point, ignoring the pen offset, and its top-left
    // corner is snapped to whole pixels. The slant then pivots on the top edge instead of the text
    // baseline.
    if (item.placing == UiDrawItem::Placing::Centre) {
        const Vec2 size = glyph->size * stretch;
        topLeft = {std::round(item.at.x - size.x * 0.5f), std::round(item.at.y + size.y * 0.5f)};
        baseline = topLeft.y;
    }
    const Vec2 bottomRight = topLeft + Vec2(glyph->size.x, -glyph->size.y) * stretch;
    // Shears sideways in proportion to the height above the pivot: at a slant of 0.2, a point 10
    // pixels up moves 2 to the right and one below the pivot moves left.
    const auto x = [&](float at, float y) { return at + (y - baseline) * item.slant; };
    const SpriteAtlas::Region& uv = glyph->region;
    const std::uint32_t color = QuadBatch::PackColor(item.color);
    // The corners run from bottom-left through bottom-right and top-right to top-left; y points up
    // while v runs down, so the bottom pair takes uvMax.y.
    const std::array<BatchVertex, 4> quad{
        At({x(topLeft.x, bottomRight.y), bottomRight.y}, {uv.uvMin.x, uv.uvMax.y}, color),
        At({x(bottomRight.x, bottomRight.y), bottomRight.y}, uv.uvMax, color),
        At({x(bottomRight.x, topLeft.y), topLeft.y}, {uv.uvMax.x, uv.uvMin.y}, color),
        At({x(topLeft.x, topLeft.y), topLeft.y}, uv.uvMin, color)};
    // Returns to the atlas, as a polygon before this glyph may have left a texture of its own set.
    batch.SetTexture({});
    SetClip(item.clip, quad, batch);
    batch.AddFan(quad);
}

}  // namespace engine
