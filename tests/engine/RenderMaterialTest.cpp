// Materials: shared versus own copies, fading through AlphaTarget, render queues by kind.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

// The first fade gives the renderer a copy of the material, so a second renderer on the same
// material keeps its alpha of 1.
TEST(RenderMaterial, FadingARendererChangesItsOwnCopyAndNeverTheSharedMaterial) {
    Application app;
    auto shared = std::make_shared<Material>("Globe", Color::White(), MaterialKind::Transparent, "earth");
    auto mesh = MeshBuilder::Sphere(8, 16, 1.0f);
    Scene& scene = app.Scenes().ActiveScene();
    auto& faded = scene.CreateNode("Faded").AddComponent<MeshRenderer>(mesh, shared);
    auto& other = scene.CreateNode("Other").AddComponent<MeshRenderer>(mesh, shared);

    AlphaTarget& target = faded;
    target.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(target.GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(other.GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(shared->color.a, 1.0f);
    ASSERT_TRUE(faded.HasOwnMaterial());
    // Kept as a bare pointer to check identity: a later fade must reuse this copy and not make
    // another.
    const Material* own = faded.GetSharedMaterial().get();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->texture, "earth");
    EXPECT_EQ(own->kind, MaterialKind::Transparent);

    // Later fades keep working on the same copy.
    target.SetAlpha(0.5f);
    EXPECT_EQ(faded.GetSharedMaterial().get(), own);
    EXPECT_FLOAT_EQ(own->color.a, 0.5f);

    // Assigning a material drops the renderer's own copy, so alpha reads 1 again from the shared
    // one. Nothing may read through own after this line, as the renderer may have held the last
    // reference to it.
    faded.SetSharedMaterial(shared);
    EXPECT_FALSE(faded.HasOwnMaterial());
    EXPECT_FLOAT_EQ(target.GetAlpha(), 1.0f);
}

TEST(RenderMaterial, TheRenderQueueFollowsTheKindUnlessSet) {
    // With kQueueFromKind the queue is derived, 2000 for Lit and Unlit and 3000 for Transparent. A
    // set number wins over the kind, even one that puts a transparent material at 1000.
    const struct {
        MaterialKind kind;
        int set, expected;
    } cases[] = {{MaterialKind::Lit, Material::kQueueFromKind, 2000},
                 {MaterialKind::Unlit, Material::kQueueFromKind, 2000},
                 {MaterialKind::Transparent, Material::kQueueFromKind, 3000},
                 {MaterialKind::Lit, 2450, 2450},
                 {MaterialKind::Transparent, 1000, 1000}};
    for (const auto& c : cases) {
        Material material("m", Color::White(), c.kind);
        material.renderQueue = c.set;
        EXPECT_EQ(material.RenderQueue(), c.expected);
    }
}
