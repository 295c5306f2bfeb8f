// PictureStudio: pictures rendered from nodes, such as a 3D model seen from a chosen side. A shot
// is a picture's size and a builder that sets its stage: the nodes to draw, their lights and a
// camera among them. The stage is a tree of its own that never becomes active, so the components
// a builder adds (a model template's game components) neither run nor show in the game's frames.
// A registered shot is a maker of the texture library: it is rendered the first time a drawer
// needs the picture, by the backend that draws then, supersampled so its edges are smooth; a run
// without a backend that makes pictures renders nothing and is asked again when it has one.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"

namespace engine {

class PictureStudio {
public:
    static constexpr int kSupersampling = 2;  // rendered this many times larger each way, then averaged

    using StageBuilder = std::function<void(Node& stage)>;
    struct Shot {
        int width = 0;
        int height = 0;
        StageBuilder build;  // adds the nodes under the stage, among them one with a Camera
    };

    // Registers the shot as the picture `name` of the running application's texture library.
    static void Register(const std::string& name, Shot shot);
    // Renders the shot now; empty (logged when the stage has no camera) when nothing can be drawn.
    static PixelImage Render(const Shot& shot);

    // The world positions of the vertices of every mesh under `node` that the stage would draw.
    static std::vector<Vec3> MeshPoints(const Node& node);
    // Moves `camera`, keeping its rotation, to where `points` fill a picture of `aspect` from edge
    // to edge but for `margin` (a share of the picture) on every side, centred, and sets its clip
    // planes round them. Nothing moves without points.
    static void Frame(Camera& camera, std::span<const Vec3> points, float aspect, float margin);

private:
    // Averages each square of `factor` pixels, weighting colours by their alpha, so transparent
    // pixels darken no edge.
    static PixelImage Downsample(const PixelImage& image, int factor);
};

}  // namespace engine
