// UiBatcher: turns a UI draw list into batch geometry: each polygon painted with its sprite's place
// in the atlas (or its own texture), each glyph's bitmap from the atlas. An item that lies wholly
// within its clip rect needs no scissor, so it joins the batch of its unclipped neighbours.
#pragma once

#include <string>
#include <vector>

#include "engine/render/TextureLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/SpriteAtlas.h"

namespace engine {

class UiBatcher {
public:
    explicit UiBatcher(SpriteAtlas& atlas);

    // Appends the list's items in order; pictures come from `library`.
    void Add(const UiDrawList& list, TextureLibrary& library, QuadBatch& batch);

private:
    void AddPolygon(const UiDrawItem& item, std::span<const UiCorner> corners, TextureLibrary& library,
                    QuadBatch& batch);
    void AddGlyph(const UiDrawItem& item, QuadBatch& batch);
    // Sets the item's clip unless every point lies inside it anyway.
    static void SetClip(const std::optional<ScissorRect>& clip, std::span<const BatchVertex> vertices, QuadBatch& batch);

    SpriteAtlas& atlas;
    // Kept between items and frames.
    std::string sprite;
    std::vector<BatchVertex> vertices;
};

}  // namespace engine
