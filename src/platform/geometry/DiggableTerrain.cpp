#include "platform/geometry/DiggableTerrain.h"

#include "platform/content/Fields.h"
#include "platform/geometry/VoxelField.h"
#include "platform/render/MeshRenderer.h"

#include <random>

namespace ember {
namespace {

/// The drift's foot lies this far under its origin, so that no gap shows on a floor.
constexpr float kFootDepth = 0.1f;
/// There is room this far around the drift for what is added to it.
constexpr float kSpareRoom = 0.5f;
constexpr float kHumpSpacing = 1.6f;
constexpr float kHumpBlend = 0.3f;
constexpr float kMaxSamples = 2e6f;

/// A ridge with steep sides, and rows of round humps on its back and at its feet.
class Drift {
public:
    Drift(const Vec3& size, int seed) {
        std::minstd_rand engine(unsigned(seed) * 7919 + 12345);
        const auto vary = [&](float share) { return 1 - share * float(engine() % 1000) / 1000; };
        const Vec3 half{size.x / 2, size.y, size.z / 2};
        m_Ridge = half * Vec3(0.94f, 0.72f, 0.8f);

        const int columns = std::max(2, int(size.x / kHumpSpacing));
        const int rows = std::max(1, int(size.z / kHumpSpacing));
        const Vec3 plot = Vec3(size.x / float(columns), size.y, size.z / float(rows)) * Vec3(0.85f, 1, 0.7f);
        for (int column = 0; column < columns; ++column) {
            const float x = (float(column) - float(columns - 1) / 2) * plot.x;
            const float height = size.y * (1 - 0.3f * x * x / (half.x * half.x));
            for (int row = 0; row < rows; ++row) {
                const float z = (float(row) - float(rows - 1) / 2) * plot.z;
                const float top = height * vary(0.14f);
                const Vec3 radii{plot.x * 0.85f * vary(0.2f), top * 0.45f, plot.z * 0.85f * vary(0.2f)};
                m_Humps.push_back({{x, top - radii.y, z}, radii});
            }
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 radii{plot.x * 0.7f * vary(0.3f), size.y * 0.38f * vary(0.45f), half.z * 0.4f};
                m_Humps.push_back({{x + plot.x * (vary(0.6f) - 0.7f), 0, side * (half.z - radii.z)}, radii});
            }
        }
    }

    float operator()(const Vec3& point) const {
        const Vec3 squares = point * point / (m_Ridge * m_Ridge);
        const float across = std::sqrt(squares.y + squares.z);
        float distance = (std::sqrt(std::sqrt(squares.x * squares.x + across * across * across * across)) - 1) *
                         std::min(m_Ridge.y, m_Ridge.z);
        for (const Hump& hump : m_Humps) {
            const float least = std::min({hump.radii.x, hump.radii.y, hump.radii.z});
            distance = SmoothMin(distance, (Length((point - hump.center) / hump.radii) - 1) * least, kHumpBlend);
        }
        return std::max(distance, -kFootDepth - point.y);
    }

private:
    struct Hump {
        Vec3 center;
        Vec3 radii;
    };

    Vec3 m_Ridge;
    std::vector<Hump> m_Humps;
};

Bounds RoomFor(const Vec3& size) {
    const Vec3 reach = Vec3(size.x / 2, size.y, size.z / 2) + kSpareRoom;
    return {{-reach.x, -kFootDepth / 2, -reach.z}, reach};
}

}  // namespace

REGISTER_COMPONENT(DiggableTerrain);
REGISTER_COMPONENT(TerrainCollider);

DiggableTerrain::DiggableTerrain() = default;
DiggableTerrain::~DiggableTerrain() = default;

void DiggableTerrain::Describe(Fields<DiggableTerrain>& fields) {
    fields.Add("size", &DiggableTerrain::size);
    fields.Add("cellSize", &DiggableTerrain::cellSize);
    fields.Add("seed", &DiggableTerrain::seed);
    fields.Add("color", &DiggableTerrain::color);
    fields.Require("textures", &DiggableTerrain::textures);
    fields.Check([](const DiggableTerrain& terrain) -> std::string {
        if (std::min({terrain.size.x, terrain.size.y, terrain.size.z, terrain.cellSize}) <= 0)
            return "size and cellSize must be above 0";
        const Vec3 cells = RoomFor(terrain.size).size() / terrain.cellSize;
        return cells.x * cells.y * cells.z > kMaxSamples ? "cellSize is too fine for this size" : "";
    });
}

void DiggableTerrain::Modify(const TerrainEdit& edit, Action done) {
    m_Queue.emplace_back(edit, std::move(done));
}

void DiggableTerrain::OnCreate() {
    m_Field = std::make_unique<VoxelField>(RoomFor(size), cellSize, color, Drift(size, seed));
    GetOrAdd<MeshRenderer>()->mesh = std::make_shared<Mesh>();
    Rebuild();
}

void DiggableTerrain::OnLateFrame() {
    if (m_Queue.empty())
        return;
    const auto edits = std::exchange(m_Queue, {});
    for (const auto& [edit, done] : edits) {
        const Color& paint = textures[std::size_t(std::clamp(edit.textureIndex, 0, int(textures.size()) - 1))];
        m_Field->Apply({edit.action, transform().InverseTransformPoint(edit.position),
                        glm::abs(transform().worldScale()), edit.size, edit.opacity, paint,
                        edit.stalagmite ? edit.stalagmiteHeight : 0, edit.opacityIsTarget});
    }
    Rebuild();
    for (const auto& edit : edits)
        Guard([&] { Call(edit.second); }, this);
}

void DiggableTerrain::Rebuild() {
    Mesh& mesh = *Get<MeshRenderer>()->mesh;
    m_Field->Triangulate(mesh);
    const auto surface = std::make_shared<CollisionMesh>(CollisionMesh::Of(mesh));
    for (const Ref<TerrainCollider>& collider : GetAllInChildren<TerrainCollider>(Inactive::Include))
        collider->setSurface(surface);
}

ColliderShape TerrainCollider::shape() const {
    return {.kind = ColliderShape::Kind::Triangles, .mesh = m_Surface};
}

void TerrainCollider::setSurface(std::shared_ptr<const CollisionMesh> surface) {
    m_Surface = std::move(surface);
    ShapeChanged();
}

}  // namespace ember
