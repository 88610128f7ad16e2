#pragma once

#include "platform/content/Node.h"
#include "platform/render/Mesh.h"

namespace ember {

/// The keys of one part of a model. It remembers what was asked for, so that any other key can be refused.
class PartReader {
public:
    explicit PartReader(const Node& node) : m_Node(node) {}

    const Node* Find(std::string_view key);
    float Number(std::string_view key, float fallback);
    int Count(std::string_view key, int fallback, int least = 1);
    bool Flag(std::string_view key);
    Vec3 Vector(std::string_view key, const Vec3& fallback = {});
    /// From `at`, `turn` and `scale`.
    Mat4 Pose();

    /// The shape that the part names, in the part's own space. `detail` multiplies the default number of sides.
    Mesh ReadShape(float detail);
    void RefuseOtherKeys() const;

private:
    Mesh ReadRound(float detail);
    Mesh ReadFlat(float detail);
    Mesh ReadRod(float detail);
    int Sides(float detail, int usual = 12);
    float Positive(std::string_view key);
    template <class Point>
    std::vector<Point> Points(const Node& list, std::size_t least, bool closed);
    void Taper(Mesh& mesh, int axis);
    /// Turns the shape's own axis to the one that the part asks for.
    void Orient(Mesh& mesh, int ownAxis);

    const Node& m_Node;
    std::vector<std::string> m_Asked;
};

}  // namespace ember
