/*
 * Checks what renderers share and what they own: materials, the properties that a shader allows,
 * skinned meshes baked from bones and blend shapes, and textures rasterised from SVG. Materials
 * begin shared, and asking for material() gives a renderer its own. Assets are written by the test
 * first and then loaded by name.
 */
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

using RendererTest = WorldTest;

TEST_F(RendererTest, AnOwnMaterialChangesNoOtherRenderer) {
    WriteAsset("Steel.yaml", "{type: Material, color: steel}");
    // One pair shares a named asset, the other the material used when none is given.
    for (const char* yaml : {"MeshRenderer: {material: Steel}", "MeshRenderer: {}"}) {
        const auto hot = Spawn(yaml)->Get<Renderer>();
        const auto cold = Spawn(yaml)->Get<Renderer>();
        EXPECT_EQ(hot->sharedMaterial(), cold->sharedMaterial());

        hot->material().SetColor("_EmissionColor", kWhite);
        // The first call makes the copy and later ones return it, so earlier changes are not lost.
        EXPECT_EQ(&hot->material(), &hot->material());
        EXPECT_EQ(hot->material().color, cold->sharedMaterial()->color);
        EXPECT_EQ(cold->sharedMaterial()->emission, kBlack);

        // A copied renderer must not write into the material of the one it came from.
        Instantiate(hot)->material().emission = kBlack;
        EXPECT_EQ(hot->material().GetColor("_EmissionColor"), kWhite);
    }
}

TEST_F(RendererTest, AMaterialHasOnlyThePropertiesOfItsShader) {
    Material material;
    EXPECT_FALSE(material.HasProperty("_MeltRate"));
    material.shader = Shader::Melt;
    EXPECT_TRUE(material.HasProperty("_MeltRate"));
    EXPECT_FALSE(material.HasProperty("_Nothing"));
    EXPECT_ANY_THROW(material.SetFloat("_Nothing", 1));
    // The property exists but is a colour, so the wrong type is refused like an unknown name.
    EXPECT_ANY_THROW(material.SetFloat("_Color", 1));
}

TEST_F(RendererTest, BakingFollowsBonesAndBlendShapesInTheObjectsOwnSpace) {
    const auto skin = Spawn(R"(
at: [5, 0, 0]
scale: 0
SkinnedMeshRenderer:
  mesh:
    bones: {Hips: {at: [0, 0, 0]}, Arm: {parent: Hips, at: [0, 1, 0]}}
    parts: [{box: 1, at: [0, 2, 0], bone: Arm}]
    blendShapes: {Raised: {at: [0, 2, 0]}}
)")
                          ->Get<SkinnedMeshRenderer>();
    // The object's position of 5 and its scale of 0 must not show, as baking stays in local space.
    EXPECT_TRUE(Near(skin->BakeMesh()->bounds().center(), {0, 2, 0}));

    skin->transform().Find("Hips/Arm")->setLocalEulerAngles({90, 0, 0});
    for (const auto& [weight, reach] : {std::pair{0.f, 1.f}, {50.f, 2.f}, {130.f, 3.f}, {-40.f, 1.f}}) {
        skin->SetBlendShapeWeight(0, weight);
        // The arm's turn swings the box from 1 above the joint to 1 in front of it. The shape
        // lifts it by up to 2 more, so weight 50 gives 1 + 1 = 2. Weights are held within 0 and
        // 100: 130 gives 3 and -40 gives 1.
        EXPECT_TRUE(Near(skin->BakeMesh()->bounds().center(), {0, 1, reach})) << weight;
    }

    const auto copy = Instantiate(skin);
    // The copy has one set of bones under it and uses those, not the original's.
    EXPECT_EQ(copy->transform().children().size(), 1u);
    EXPECT_TRUE(copy->FindBone("Arm")->IsChildOf(copy->transform()));
}

TEST_F(RendererTest, AnSvgGivesItsSizeAndBorderAndIsRasterisedBottomRowFirst) {
    // The stroke-width comes first and must not be mistaken for a width of 9.
    WriteAsset("Half.svg", R"(<svg stroke-width="9" viewBox="0 0 8 4" data-border="1 2 3 0">
                              <rect width="8" height="2" fill="#FF0000"/></svg>)");
    const auto texture = Resources::Require<Texture>("Half");
    EXPECT_EQ(texture->size(), Vec2(8, 4));
    EXPECT_EQ(texture->border(), Vec4(1, 2, 3, 0));
    const Pixels pixels = texture->Rasterize(2);
    ASSERT_EQ(pixels.bytes.size(), 16u * 8 * 4);
    // SVG counts y downwards, so the rectangle fills the upper half. The first alpha byte is in
    // the bottom row and empty, the last is in the top row and solid.
    EXPECT_EQ(pixels.bytes[3], 0);
    EXPECT_EQ(pixels.bytes.back(), 255);

    WriteAsset("Broken.svg", "not a picture");
    EXPECT_THROW(Resources::Load<Texture>("Broken"), ContentError);
}

}  // namespace
}  // namespace ember
