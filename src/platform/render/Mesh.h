#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ember {

class Node;
struct ReadScope;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
    float glow = 0;   ///< 1 shows the colour at full strength whatever the light: eyes, lava, lamps.
    float gloss = 1;  ///< Times the material's gloss, so that one mesh can be both cloth and steel.
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

struct Bone {
    std::string name;
    int parent = -1;  ///< An earlier bone, or -1 for one that hangs from the renderer's object.
    Vec3 position;    ///< At rest, relative to the parent.
    Quat rotation;
    Mat4 bindPose{1};  ///< From the mesh's space to the bone's, at rest.
};

/// What is added to each vertex at a weight of 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< May be empty.
};

/// Triangles in main memory. The front of triangle a, b, c is the side that Cross(b - a, c - a) points to.
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    std::string name;  ///< Of a mesh made in code, for telling it from others.
    std::vector<Vertex> vertices;
    std::vector<Indices> subMeshes;  ///< Three indices a triangle; each list is drawn with its own material.
    std::vector<BoneWeights> skin;   ///< One for each vertex, or none.
    std::vector<Bone> bones;
    std::vector<BlendShape> blendShapes;

    /// Reads a model: see docs/content/models.md.
    void Read(const Node& node, const ReadScope& scope);

    /// Call after editing a mesh that has been drawn or measured.
    void MarkChanged() { m_Derived = {}; }
    /// Differs between any two meshes, and between any two states of one.
    std::uint64_t version() const { return m_Derived.version; }
    const Bounds& bounds() const;
    std::size_t triangleCount() const;

private:
    /// What follows from the data. A copy starts afresh, so that it can be edited at once.
    struct Derived {
        Derived();
        Derived(const Derived&) : Derived() {}
        Derived& operator=(const Derived&);

        std::uint64_t version;
        std::optional<Bounds> bounds;
    };

    mutable Derived m_Derived;
};

}  // namespace ember
