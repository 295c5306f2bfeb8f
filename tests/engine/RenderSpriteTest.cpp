// SpriteRenderer: placement of its quad, turned to the camera when it is a billboard, and its alpha.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The w of 0 leaves out the matrix's translation and Normalize takes out its scale, so only the
// way the quad faces remains. The quad's visible side looks along its local kBack.
Vec3 QuadFront(const Mat4& matrix) { return Normalize(Vec3(matrix * Vec4(kBack, 0.0f))); }

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RenderSprite : public ::testing::Test {
protected:
    Application app;
    Node& cameraNode = app.Scenes().ActiveScene().CreateNode("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    Node& spriteNode = app.Scenes().ActiveScene().CreateNode("Badge");
    SpriteRenderer& sprite = spriteNode.AddComponent<SpriteRenderer>();
};

}  // namespace

TEST_F(RenderSprite, ABillboardFacesTheCameraWhateverItsNodesRotation) {
    cameraNode.SetPosition({3, 2, -6});
    cameraNode.SetEulerAngles({15, -25, 0});
    spriteNode.SetPosition({1, 1, 1});
    spriteNode.SetEulerAngles({40, 70, 10});
    spriteNode.SetLocalScale({2, 2, 2});
    // Width and height differ so that a swap would show: with the node's scale of 2, the X column
    // must be 3 * 2 = 6 long and the Y column 1 * 2 = 2.
    sprite.size = {3, 1};

    sprite.billboard = true;
    const Mat4 billboard = sprite.MatrixFor(camera.Pass());
    // The quad stands parallel to the camera's image plane: it faces against the camera's forward
    // direction, not towards the camera's position, which lies elsewhere here.
    ExpectNear(QuadFront(billboard), -cameraNode.Forward());
    ExpectNear(Vec3(billboard[3]), spriteNode.Position());
    EXPECT_NEAR(glm::length(Vec3(billboard[0])), 6.0f, 1e-4f);  // size times the node's scale
    EXPECT_NEAR(glm::length(Vec3(billboard[1])), 2.0f, 1e-4f);

    sprite.billboard = false;
    ExpectNear(QuadFront(sprite.MatrixFor(camera.Pass())), -spriteNode.Forward());
}

TEST_F(RenderSprite, ItsAlphaIsItsColoursAlpha) {
    sprite.color = Color::Hex(0x336699);
    // Goes through the interface, so a fade that knows nothing of sprites still ends up in the
    // sprite's own colour.
    AlphaTarget& target = sprite;
    target.SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.3f);
    EXPECT_FLOAT_EQ(target.GetAlpha(), 0.3f);
    // Putting alpha back to 1 gives the original colour, which shows that SetAlpha left red, green
    // and blue alone.
    EXPECT_EQ(sprite.color.WithAlpha(1.0f), Color::Hex(0x336699));
}
