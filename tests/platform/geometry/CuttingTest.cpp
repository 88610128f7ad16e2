/*
 * Cuts, subtracts and digs meshes and checks the results by geometry instead of by vertex lists.
 * Volumes are summed from signed tetrahedra, and the winding number at random points shows whether
 * a surface is closed and what it encloses. Fixtures build solids from YAML for slicing and
 * subtraction, and a block of terrain for digging. Where physics matters, rays and rolling bodies
 * confirm that the colliders follow the new shape.
 */
#include "platform/geometry/Clipping.h"
#include "platform/geometry/DiggableTerrain.h"
#include "platform/geometry/MeshBoolean.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Format.h"
#include "platform/services/Random.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

// Walks the triangles of all sub-meshes, three indices at a time, so cut faces with a material of
// their own are included. Corners are given relative to the origin and in double precision, since
// the callers add up many small terms.
template <class F>
void ForEachTriangle(const Mesh& mesh, const Vec3& origin, F visit) {
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        const auto corner = [&](std::size_t i) { return glm::dvec3(mesh.vertices[indices[i]].position - origin); };
        for (std::size_t i = 0; i < indices.size(); i += 3)
            visit(corner(i), corner(i + 1), corner(i + 2));
    }
}

// Each triangle forms a tetrahedron with the origin, with a sign that depends on the side it
// faces, and the parts outside the solid cancel out. The corners (1, 0, 0), (0, 1, 0) and (0, 0,
// 1) give 1/6. The sum is a volume only for a closed mesh.
double VolumeOf(const Mesh& mesh) {
    double volume = 0;
    ForEachTriangle(mesh, {}, [&](auto a, auto b, auto c) { volume += glm::dot(a, glm::cross(b, c)) / 6; });
    return volume;
}

/// How many times the surface wraps a point. Any gap or doubled face makes it a fraction.
double WindingAt(const Mesh& mesh, const Vec3& point) {
    double angle = 0;
    ForEachTriangle(mesh, point, [&](auto a, auto b, auto c) {
        a = glm::normalize(a), b = glm::normalize(b), c = glm::normalize(c);
        // The two-argument arctangent stays right when the second term is zero or negative, as
        // happens with a triangle that covers more than a half sphere.
        angle += 2 * std::atan2(glm::dot(a, glm::cross(b, c)), 1 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a));
    });
    return angle / (4 * std::numbers::pi);
}

/// Closed, and around just the points that `times` says.
void ExpectSolid(const Mesh& mesh, const Bounds& room, const std::function<double(const Vec3&)>& times = {}) {
    for (int i = 0; i < 150; ++i) {
        const Vec3 point = room.min + room.size() * Vec3{Random::Value(), Random::Value(), Random::Value()};
        const double winding = WindingAt(mesh, point);
        ASSERT_NEAR(winding, times ? times(point) : std::round(winding), 2e-3)
            << Format("at {}, {}, {}", point.x, point.y, point.z);
    }
}

// The reference points into the mesh held by the renderer, so it must not be used after that
// renderer drops its mesh or is destroyed.
const Mesh& MeshOf(const Ref<SceneMember>& member) {
    return *member->Get<Renderer>()->mesh;
}

// The third solid has overlapping parts, with windings above 1, and the fourth is a wall of 16
// separate bricks with gaps between them.
const char* const kSolids[]{
    "{box: [3, 2, 1]}",
    "{torus: [0.8, 0.35]}",
    "{parts: [{sphere: 0.7}, {capsule: 0.3, from: [-1, -0.3, 0], to: [1, 0.4, 0]}, {box: 0.8, at: [0.4, 0, 0.3]}]}",
    "{box: [0.9, 0.45, 1], round: 0.05, at: [-1.5, -0.75, 0], repeat: {grid: [4, 4, 1], step: [1, 0.5, 0]}}",
};

class Cutting : public WorldTest {
protected:
    // Doubled braces are literal ones for Format. The default for `more` gives the text after the
    // comma a valid entry.
    Ref<SceneObject> Model(std::string_view mesh, std::string_view more = "name: Model") {
        return Spawn(Format("{{MeshRenderer: {{mesh: {}}}, {}}}", mesh, more));
    }
};

TEST_F(Cutting, HalvesAreClosedAndTheirVolumesAddUp) {
    // The plane at 0.5 along z lies in a face of the first box, whose depth is 1, and the last one
    // misses every solid, so one half has no volume.
    const Plane planes[]{{kUp, 0}, {kUp, 0.35f}, {kForward, 0.5f}, {Normalized(Vec3{-1, 2, 0.5f}), 0.1f}, {kRight, 9}};
    for (const char* solid : kSolids) {
        const Mesh& whole = MeshOf(Model(solid));
        for (const Plane& plane : planes) {
            SCOPED_TRACE(Format("{} at plane {}", solid, &plane - planes));
            const MeshHalves halves = SplitMesh(whole, plane, kWhite);
            EXPECT_NEAR(VolumeOf(halves.above) + VolumeOf(halves.below), VolumeOf(whole), 1e-4);
            // On its own side a half must wrap a point as often as the whole did, overlaps
            // included, and on the other side not at all.
            ExpectSolid(halves.above, whole.bounds(),
                        [&](const Vec3& p) { return plane.Height(p) > 0 ? WindingAt(whole, p) : 0; });
            ExpectSolid(halves.below, whole.bounds(),
                        [&](const Vec3& p) { return plane.Height(p) < 0 ? WindingAt(whole, p) : 0; });
        }
    }
}

TEST_F(Cutting, SubtractionLeavesTheTargetWithoutTheBrush) {
    // The third brush shares face planes with the first box, which has the same height and depth.
    // The fifth touches nothing, and the last swallows each target whole.
    const char* const brushes[]{
        "{cylinder: 0.6, height: 4, axis: z, sides: 16}",
        "{cone: 0.7, height: 2, turn: [70, 20, 0], at: [0.3, 0, 0]}",
        "{box: [1, 2, 1]}",
        "{box: 0.3}",
        "{box: 1, at: [9, 0, 0]}",
        "{box: 9}",
    };
    for (const char* solid : kSolids) {
        for (const char* brush : brushes) {
            SCOPED_TRACE(Format("{} minus {}", solid, brush));
            const MeshBoolean cut{.target = Model(solid), .brush = Model(brush)};
            ExpectSolid(MeshOf(cut.Perform()), MeshOf(cut.target).bounds(), [&](const Vec3& p) {
                // The brush's winding is 1 inside and 0 outside, so the factor wipes out the
                // target within the brush and keeps its own count elsewhere.
                return WindingAt(MeshOf(cut.target), p) * (1 - WindingAt(MeshOf(cut.brush), p));
            });
        }
    }
}

TEST_F(Cutting, SubtractionWorksInTheWorldAndLeavesItsInputs) {
    MeshBoolean::setTolerance(1e-5f);
    // After the turn the target spans 4 by 2 by 1 in the world, a volume of 8. The brush is
    // mirrored by its negative scale, which must not turn it inside out, and inactive, which must
    // not stop it from cutting.
    MeshBoolean cut{.target = Model("{box: 1}", "at: [0, 1, 50], turn: [0, 90, 0], scale: [1, 2, 4]"),
                    .brush = Model("{box: 1}", "at: [1, 1, 50], scale: [-0.5, 1, 3], active: false"),
                    .customMaterial = std::make_shared<Material>()};
    const Ref<SceneObject> result = cut.Perform();
    // The result's mesh is in local space, so its volume is multiplied by the scale, 1 * 2 * 4 =
    // 8. The brush overlaps the target by 0.5 * 1 * 1 = 0.5.
    EXPECT_NEAR(VolumeOf(MeshOf(result)) * 8, 8 - 0.5, 1e-3);
    EXPECT_NEAR(WindingAt(MeshOf(result), result->transform().InverseTransformPoint({1, 1, 50})), 0, 1e-3);
    // The surfaces made by the cut form the second sub-mesh, which gets the custom material.
    EXPECT_EQ(result->Get<Renderer>()->sharedMaterial(1), cut.customMaterial);
    EXPECT_NEAR(VolumeOf(MeshOf(cut.target)), 1, 1e-5);
    EXPECT_TRUE(cut.target->activeSelf());

    // A brush flattened to no height takes nothing away, and it must not break the result either.
    cut.brush->transform().setLocalScale({1, 0, 1});
    cut.hideInputs = true;
    EXPECT_NEAR(VolumeOf(MeshOf(cut.Perform())), 1, 1e-5);
    EXPECT_FALSE(cut.target->activeSelf());
}

TEST_F(Cutting, ABladeCutsAPosedCharacterOnceAndTheHalvesLand) {
    Spawn("{layer: Ground, BoxCollider: {size: [40, 2, 40], center: [0, -1, 0]}}");
    const Ref<SceneObject> enemy = Spawn(R"(
        at: [2, 0, 5]
        scale: 2
        children:
          - {MeshSlicer: {planePoint: [0, 0.25, 0], planeNormal: [0, 1, 0]}, BoxCollider: {isTrigger: true}}
          - SkinnedMeshRenderer:
              mesh:
                bones: {Hips: {at: 0}, Arm: {parent: Hips, at: 0}}
                parts: [{box: [0.5, 1, 0.5], at: [0, 0.5, 0]}, {box: 0.2, at: [1, 0.1, 0], bone: Arm}])");
    const Ref<SkinnedMeshRenderer> body = enemy->GetInChildren<SkinnedMeshRenderer>();
    // Lifts the arm's box from y = 0.1 to 0.6, across the plane at 0.25. Cutting the rest pose
    // would put it in the wrong half.
    body->FindBone("Arm")->setLocalPosition({0, 0.5f, 0});
    std::vector<SliceResult> cuts;
    enemy->GetInChildren<MeshSlicer>()->sliced.Add([&](const SliceResult& result) { cuts.push_back(result); });

    // The tag Player does not cut. The first Blade does, and the second finds the slicer already
    // used, so the count stays at 1.
    for (const auto& [tag, count] : {std::pair("Player", 0u), {"Blade", 1u}, {"Blade", 1u}}) {
        Spawn(Format("{{at: [2, 0, 5], tag: {}, SphereCollider: {{}}, RigidBody: {{isKinematic: true}}}}", tag));
        RunFrames(2);
        ASSERT_EQ(cuts.size(), count);
    }
    EXPECT_FALSE(body->enabled());
    // The halves' meshes carry the enemy's scale of 2, a factor of 8 in volume: 0.5 * 0.25 * 0.5 *
    // 8 = 0.5 below, 0.5 * 0.75 * 0.5 * 8 = 1.5 above, and 0.2 * 0.2 * 0.2 * 8 = 0.064 for the
    // arm.
    EXPECT_NEAR(VolumeOf(MeshOf(cuts[0].negative)), 0.5, 1e-4);
    EXPECT_NEAR(VolumeOf(MeshOf(cuts[0].positive)), 1.5 + 0.064, 1e-4);
    EXPECT_TRUE(Near(cuts[0].negative->transform().position(), {2, 0.25f, 5}, 0.02f));

    const Ref<RigidBody> top = cuts[0].positive->Get<RigidBody>();
    top->AddImpulse({0, 9, 9});
    ASSERT_TRUE(RunUntil([&] { return top->sleeping(); }));
    EXPECT_GT(top->position().z, 6);
    float lowest = top->position().y;
    for (const Vertex& vertex : MeshOf(top).vertices)
        lowest = std::min(lowest, top->transform().TransformPoint(vertex.position).y);
    // The ground's top is at y = 0, so the lowest corner of the resting half must touch it,
    // neither sunk in nor floating.
    EXPECT_NEAR(lowest, 0, 0.02f);
}

class Snow : public WorldTest {
protected:
    const Ref<DiggableTerrain> terrain =
        Spawn("{at: [0, 0, 20], DiggableTerrain: {}, children: [{TerrainCollider: {}}]}")->Get<DiggableTerrain>();

    /// The change of volume.
    double Stroke(TerrainAction action, const Vec3& at, float size, float opacity = 0.5f) {
        const double before = VolumeOf(MeshOf(terrain));
        terrain->Modify({at, action, 0, opacity, size});
        RunFrames();
        return VolumeOf(MeshOf(terrain)) - before;
    }
    // The ray crosses the terrain at a height of 0.9, the same height as the point that the
    // digging tests aim at.
    static bool Blocks() { return Physics::Raycast({0, 0.9f, 10}, kForward, 20).has_value(); }
};

TEST_F(Snow, ATunnelIsDugLaterAndLetsARayAndABallThrough) {
    Spawn("{layer: Ground, BoxCollider: {size: [40, 2, 80], center: [0, -1, 0]}}");
    const Ref<RigidBody> ball = Spawn("{at: [0, 0.4, 15], SphereCollider: {radius: 0.4}, RigidBody: {constraints: "
                                      "[FreezePositionX, FreezePositionY]}}")
                                    ->Get<RigidBody>();
    const auto roll = [&] {
        for (int frame = 0; frame < 180; ++frame) {
            // The speed is set again in every frame, so only an obstacle can hold the ball back.
            // Free, it covers 9 units in the 180 frames.
            ball->setVelocity({0, 0, 3});
            RunFrames();
        }
    };
    roll();
    EXPECT_LT(ball->position().z, 18.5f);

    std::vector<bool> blockedWhenCalled;
    // The strokes run from z = 17.5 to 22.5, which makes 11. Steps of 0.5 are exact in binary, so
    // the count does not hang on rounding.
    for (float z = 17.5f; z < 23; z += 0.5f)
        terrain->Modify({.position = {0, 0.5f, z}, .size = 0.9f}, [&] { blockedWhenCalled.push_back(Blocks()); });
    // The digging is still pending here. Each callback then finds the way open, even that of the
    // first stroke, so they come after all strokes and the collider update.
    EXPECT_TRUE(Blocks());
    RunFrames();
    EXPECT_EQ(blockedWhenCalled, std::vector<bool>(11, false));
    EXPECT_GT(Physics::Raycast({0, 9, 20}, -kUp, 20).value().point.y, 2) << "the roof stands";
    ExpectSolid(MeshOf(terrain), MeshOf(terrain).bounds());
    roll();
    EXPECT_GT(ball->position().z, 25);
}

TEST_F(Snow, EachActionDoesItsOwnThing) {
    const Vec3 inside{0, 0.9f, 20};
    const Vec3 top{0, 2.4f, 20};
    // A stroke of size 0.6 removes a ball of that radius, about 0.90. The tolerance of 0.15 allows
    // for the coarseness of the cells.
    const double ball = 4.0 / 3 * std::numbers::pi * 0.6 * 0.6 * 0.6;
    EXPECT_NEAR(Stroke(TerrainAction::Dig, inside, 0.6f), -ball, 0.15);
    EXPECT_NEAR(Stroke(TerrainAction::Reset, inside, 2), ball, 0.15);
    // No opacity, a place far outside and a position that is not a number must each change
    // nothing, hence the exact zeros.
    EXPECT_EQ(Stroke(TerrainAction::Dig, inside, 0.6f, 0), 0);
    EXPECT_EQ(Stroke(TerrainAction::Dig, {90, 0, 0}, 2), 0);
    EXPECT_EQ(Stroke(TerrainAction::Dig, Vec3(std::nanf("")), 2), 0);
    EXPECT_LT(Stroke(TerrainAction::Smooth, top, 2, 1), -0.02);
    EXPECT_GT(Stroke(TerrainAction::Sharpen, top, 2, 1), 0.02);

    const auto isTinted = [](const Vertex& vertex) { return vertex.color.r < 0.87f; };
    // Checked before painting, so that a tint found afterwards can only come from the Paint
    // stroke, which leaves the shape alone.
    EXPECT_FALSE(std::ranges::any_of(MeshOf(terrain).vertices, isTinted));
    EXPECT_EQ(Stroke(TerrainAction::Paint, top, 1), 0);
    EXPECT_TRUE(std::ranges::any_of(MeshOf(terrain).vertices, isTinted));

    Stroke(TerrainAction::PaintHoles, inside, 2.5f);
    EXPECT_FALSE(Blocks());
    // The steps build on one another: this refills the hole, so that Add starts from solid ground
    // and the final Dig has something to remove.
    Stroke(TerrainAction::Reset, inside, 9);
    EXPECT_TRUE(Blocks());

    EXPECT_GT(Stroke(TerrainAction::Add, top, 4), 10);
    ExpectSolid(MeshOf(terrain), MeshOf(terrain).bounds());
    Stroke(TerrainAction::Dig, inside, 50);
    EXPECT_FALSE(Blocks());
}

TEST_F(Snow, AStalagmiteRisesToItsTip) {
    // Removes the whole block first, so that the bounds measured below belong to the spike alone.
    Stroke(TerrainAction::Dig, {0, 0, 20}, 50);
    terrain->Modify({.position = {0, 0.7f, 20},
                     .action = TerrainAction::Add,
                     .size = 0.6f,
                     .stalagmiteHeight = 2,
                     .stalagmite = true});
    RunFrames();
    const Bounds spike = MeshOf(terrain).bounds();
    // The base at 0.7 plus the height of 2 puts the tip at 2.7, and the width is twice the size,
    // 1.2.
    EXPECT_NEAR(spike.max.y, 2.5f, 0.2f) << "the tip, at 2.7, is finer than a cell";
    EXPECT_NEAR(spike.size().x, 1.2f, 0.15f);
    ExpectSolid(MeshOf(terrain), spike);
}

TEST_F(Snow, PaintAddsUpUnlessItsOpacityIsATarget) {
    const auto tintAfterStrokes = [this](bool opacityIsTarget) {
        for (int stroke = 0; stroke < 10; ++stroke)
            terrain->Modify({.position = {0, 1, 20},
                             .action = TerrainAction::Paint,
                             .size = 20,
                             .opacityIsTarget = opacityIsTarget});
        RunFrames();
        const Vertex top = std::ranges::max(MeshOf(terrain).vertices, {}, [](const Vertex& v) { return v.position.y; });
        // The tint as a share of the way from the terrain's own colour, 0, to the first texture's,
        // 1.
        return (top.color.r - terrain->color.r) / (terrain->textures[0].r - terrain->color.r);
    };
    EXPECT_NEAR(tintAfterStrokes(false), 1, 0.01f);
    // This runs on the terrain already painted to the full by the call before, so the target also
    // has to pull the tint back down to 0.5.
    EXPECT_NEAR(tintAfterStrokes(true), 0.5f, 0.01f);
}

}  // namespace
}  // namespace ember
