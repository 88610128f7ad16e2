/*
 * Reads meshes from short YAML texts and checks the geometry that comes out. The solids are walked
 * triangle by triangle to test closedness, facing and volume, and the later tests compare single
 * vertices, bones and colours with values worked out by hand. Bad input has to end in a
 * ContentError that names the mistake. Assets written by a test can be included by name from the
 * YAML that follows.
 */
#include "platform/render/Mesh.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

class ModelTest : public WorldTest {
protected:
    static Mesh Model(const std::string& yaml) { return ReadAs<Mesh>(Node::Parse(yaml, "model")); }

    template <class F>
    static void ForEachTriangle(const Mesh& mesh, F visit) {
        for (const Mesh::Indices& indices : mesh.subMeshes) {
            for (std::size_t i = 0; i < indices.size(); i += 3)
                visit(mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]);
        }
    }

    /// Every edge is run as often in one direction as in the other.
    static bool IsClosed(const Mesh& mesh) {
        // Keyed by positions, not indices, so corners that are split for their normals or colours
        // still meet. The match is exact: a gap of one rounding step counts as open.
        std::map<std::array<float, 6>, int> edges;
        const auto run = [&](const Vec3& from, const Vec3& to) {
            ++edges[{from.x, from.y, from.z, to.x, to.y, to.z}];
            --edges[{to.x, to.y, to.z, from.x, from.y, from.z}];
        };
        ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            run(a.position, b.position);
            run(b.position, c.position);
            run(c.position, a.position);
        });
        return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
    }
};

TEST_F(ModelTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    // Volumes are worked out by hand. The rounded box is a core of 1, six slabs of 0.5, twelve
    // quarter cylinders making 0.75 pi and eight corners making one ball of pi / 6. The tapered
    // box is a frustum: 3 / 3 * (4 + 1 + 2) = 7.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 0.5, steps: 6}", 1 + 3 + 0.75f * kPi + kPi / 6},
        {"{box: [2, 3, 2], taper: 0.5}", 7},
        {"{box: 1, at: [2, 0, 2], mirror: xz}", 4},
        {"{box: 1, scale: [-2, 1, 1], repeat: {grid: [3, 2, 1], step: 3}}", 12},
        {"{sphere: [1, 2, 3], sides: 48}", 8 * kPi},
        {"{dome: 1, sides: 48}", 2 * kPi / 3},
        {"{capsule: 1, from: [1, 0, 0], to: [1, -2, 0], sides: 48}", 2 * kPi + 4 * kPi / 3},
        {"{cylinder: 1, height: 2, axis: x, round: 0.05, sides: 48}", 2 * kPi},
        {"{cone: 1, height: 3, sides: 48}", kPi},
        {"{lathe: [[1, 2], [1, 0]], sides: 48}", 2 * kPi},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1]], closed: true, sides: 48}", 3 * kPi},
        {"{torus: [2, 0.5], sides: 48, tubeSides: 32}", kPi * kPi},
        {"{torus: [2, 0.5], arc: 90, sides: 48, tubeSides: 32}", kPi * kPi / 4},
        {"{tube: [[0, 0, 0], [0, 1, 0], [0, 3, 0]], radius: 1, sides: 48}", 3 * kPi},
        {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0], [1, 0]], depth: 2}", 14},
        {"{star: [2, 1], points: 6, depth: 1, round: 0.02, axis: y}", 6},
    };
    for (const auto& [yaml, expected] : cases) {
        SCOPED_TRACE(yaml);
        const Mesh mesh = Model(yaml);
        float volume = 0;
        int inward = 0;
        ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            // Sums signed tetrahedra from the origin, which gives the volume only if the mesh is
            // closed, and a negative one if it is wound inside out.
            volume += Dot(a.position, Cross(b.position, c.position)) / 6;
            // A triangle of no area also counts as inward, since its cross product is zero.
            inward += Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) <= 0;
        });
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_EQ(inward, 0);
        // Flat sides lose volume: a circle of 48 sides covers about 0.3% less than a true one.
        EXPECT_NEAR(volume, expected, expected * 0.015f);
    }
    for (const char* yaml :
         {"{rock: 1, seed: 4}", "{gear: [1, 0.8], depth: 0.2, round: 0.03}", "{sphere: 1, sides: 5}"})
        EXPECT_TRUE(IsClosed(Model(yaml))) << yaml;
    EXPECT_EQ(Model("{box: 1}").triangleCount(), 12u);
    // Twelve triangles for the faces, two for each of the 12 edges and one for each of the 8
    // corners.
    EXPECT_EQ(Model("{box: 1, round: 0.1}").triangleCount(), 44u);
}

TEST_F(ModelTest, IncludedModelIsRecolouredAndBringsMirroredBones) {
    WriteAsset("Legs.yaml", R"(
type: Mesh
colors: {cloth: FF0000}
bones:
  Hips: {at: [0, 2, 0]}
  LegR: {parent: Hips, at: [1, 1.5, 0], mirror: x}
parts: [{box: 1, at: [1, 1, 0], color: [black, cloth], bone: LegR, mirror: x}]
)");
    const Mesh mesh = Model("{colors: {moss: 00FF00}, parts: [{model: Legs, scale: 2, colors: {cloth: moss}}]}");
    ASSERT_EQ(mesh.bones.size(), 3u);
    // The position is relative to the parent: mirrored, the leg is (-1, -0.5, 0) from the hips,
    // and the scale doubles that.
    EXPECT_TRUE(Near(mesh.bones[2].position, {-2, -1, 0}));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        EXPECT_EQ(mesh.bones[mesh.skin[i].bones[0]].name, vertex.position.x < 0 ? "LegL" : "LegR");
        // The scaled box spans y from 1 to 3, so 2 parts its black bottom from the top, where
        // cloth has become moss.
        EXPECT_EQ(vertex.color, vertex.position.y > 2 ? Color::FromRgb(0x00FF00) : kBlack);
    }
}

TEST_F(ModelTest, BendCarriesTheFarEndRoundAndLeavesTheNearOne) {
    const Mesh mesh = Model("{cone: 0.1, to: [0, 0, 3], blendShapes: {Bent: {bend: 90, from: 1, to: 2}}}");
    // A quarter turn over a length of 1 has radius 1 / (pi / 2). The tip, at z = 3, ends one unit
    // beyond the arc, pointing down.
    const float radius = 2 / kPi;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3& rest = mesh.vertices[i].position;
        EXPECT_TRUE(
            Near(rest + mesh.blendShapes[0].positions[i], rest.z > 1 ? Vec3(0, -radius - 1, 1 + radius) : rest));
    }
}

TEST_F(ModelTest, MistakesAreNamed) {
    WriteAsset("Loop.yaml", "{type: Mesh, parts: [{model: Loop}]}");
    const std::pair<const char*, const char*> cases[] = {
        {"{shpere: 1}", "sphere"},
        {"{box: 1, height: 2}", "height"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{cylinder: 1}", "height"},
        {"{box: 1, bone: Tail}", "Tail"},
        {"{model: Loop}", "includes itself"},
        {"{extrude: [[0, 0], [1, 1], [2, 2]], depth: 1}", "encloses nothing"},
    };
    for (const auto& [yaml, word] : cases) {
        const std::string text = yaml;
        EXPECT_THAT([&] { Model(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(word))) << text;
    }
}

}  // namespace
}  // namespace ember
