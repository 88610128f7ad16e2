/*
 * Turns the keys of one part into a mesh. Lookups leave their key in a shared list, whether or not
 * the part has it, and RefuseOtherKeys compares the part with that list, so it must run after all
 * other reading. ReadShape tries the round shapes, the rods and the flat outlines in turn, where
 * an empty mesh means that no key of that family was found. It then lets the shape be faceted and
 * gives it texture coordinates.
 */
#include "platform/geometry/PartReader.h"

#include "platform/content/Fields.h"
#include "platform/geometry/Shapes.h"

namespace ember {
namespace {

enum class Axis { x, y, z };
CONTENT_ENUM(Axis, x, y, z);
constexpr int kY = int(Axis::y);
constexpr int kZ = int(Axis::z);

Shapes::Rounding ReadRounding(PartReader& part, float detail) {
    const float radius = part.Number("round", 0);
    // Below a detail of 0.5 edges stay sharp, yet both keys are still asked for, so that they are
    // not refused.
    return {detail < 0.5f ? 0 : radius, part.Count("steps", std::max(int(detail), 1))};
}

Vec3 ReadSize(const Node& node) {
    const Vec3 size = ReadAs<Vec3>(node);
    if (std::min({size.x, size.y, size.z}) <= 0)
        node.Fail("a size must be above 0");
    return size;
}

// For shapes built with radius 1, which makes the size a radius along each axis: a sphere of (1,
// 2, 1) is 4 high.
Mesh Scaled(Mesh mesh, const Vec3& scale) {
    Shapes::Apply(mesh, Compose({}, {}, scale));
    return mesh;
}

}  // namespace

const Node* PartReader::Find(std::string_view key) {
    m_Asked.emplace_back(key);
    return m_Node.Find(key);
}

float PartReader::Number(std::string_view key, float fallback) {
    const Node* value = Find(key);
    return value ? value->AsFloat() : fallback;
}

// Only a value from the part is checked against the least, not the fallback.
int PartReader::Count(std::string_view key, int fallback, int least) {
    const Node* value = Find(key);
    if (value && value->AsInt() < least)
        value->Fail("'" + std::string(key) + "' must be at least " + std::to_string(least));
    return value ? value->AsInt() : fallback;
}

bool PartReader::Flag(std::string_view key) {
    const Node* value = Find(key);
    return value && value->AsBool();
}

Vec3 PartReader::Vector(std::string_view key, const Vec3& fallback) {
    const Node* value = Find(key);
    return value ? ReadAs<Vec3>(*value) : fallback;
}

Mat4 PartReader::Pose() {
    const Vec3 scale = Vector("scale", Vec3(1));
    // A matrix that flattens an axis has no inverse, and Shapes::Apply needs one for the normals.
    if (scale.x * scale.y * scale.z == 0)
        m_Node.Fail("a scale must not be 0");
    return Compose(Vector("at"), FromEuler(Vector("turn")), scale);
}

void PartReader::RefuseOtherKeys() const {
    for (const Node& entry : m_Node.entries()) {
        if (std::ranges::find(m_Asked, entry.key()) == m_Asked.end())
            entry.FailUnknown("key of this part", entry.key(), m_Asked);
    }
}

int PartReader::Sides(float detail, int usual) {
    // The default is rounded to an even number of at least 4: 12 at a detail of 0.75 gives 10. A
    // number given by the part is taken as it is, may be odd and ignores the detail.
    return Count("sides", std::max(2 * int(std::lround(float(usual) * detail / 2)), 4), 3);
}

float PartReader::Positive(std::string_view key) {
    // Require does not go through Find, so the key is noted by hand.
    m_Asked.emplace_back(key);
    return ReadSize(m_Node.Require(key)).x;
}

template <class Point>
std::vector<Point> PartReader::Points(const Node& list, std::size_t least, bool closed) {
    const auto points = ReadAs<std::vector<Point>>(list);
    // Counts the points as written, before smoothing.
    if (points.size() < least)
        list.Fail("this needs at least " + std::to_string(least) + " points");
    return SmoothPath(points, Count("smooth", 1), closed);
}

// Scales across the axis, from 1 at the low end to the given pair at the high end. With a taper of
// 0.5, the middle is 0.75 as wide.
void PartReader::Taper(Mesh& mesh, int axis) {
    const Node* taper = Find("taper");
    if (!taper)
        return;
    constexpr float kNarrowest = 0.01f;
    // Kept above 0 so that the far end does not collapse.
    const Vec2 across = glm::max(ReadAs<Vec2>(*taper), kNarrowest);
    const Vec3 farScale = axis == kY ? Vec3(across.x, 1, across.y) : Vec3(across, 1);
    const float from = mesh.bounds().min[axis], to = mesh.bounds().max[axis];
    Shapes::Deform(mesh.vertices,
                   [&](const Vec3& p) { return p * LerpUnclamped(Vec3(1), farScale, (p[axis] - from) / (to - from)); });
    // Deform sees only the vertices, so the mesh has to be told here.
    mesh.MarkChanged();
}

void PartReader::Orient(Mesh& mesh, int ownAxis) {
    // Tapering comes before turning, while the shape still lies along its own axis.
    Taper(mesh, ownAxis);
    const Node* axis = Find("axis");
    if (!axis)
        return;
    Vec3 from, to;
    from[ownAxis] = to[int(ReadAs<Axis>(*axis))] = 1;
    // An outline that is laid flat has its y along z, as a plan does.
    Shapes::Apply(mesh, Compose({}, FromToRotation(from, from == kForward && to == kUp ? -to : to), Vec3(1)));
}

// The first key found decides. A second shape key is then never asked for, so RefuseOtherKeys
// rejects it.
Mesh PartReader::ReadRound(float detail) {
    if (const Node* box = Find("box"))
        return Shapes::Box(ReadSize(*box), ReadRounding(*this, detail));
    if (const Node* sphere = Find("sphere"))
        return Scaled(Shapes::Sphere(1, Sides(detail)), ReadSize(*sphere));
    if (const Node* dome = Find("dome"))
        return Scaled(Shapes::Dome(1, Sides(detail)), ReadSize(*dome));
    if (const Node* rock = Find("rock"))
        return Scaled(Shapes::Rock(1, Count("seed", 1, 0)), ReadSize(*rock));
    if (const Node* quad = Find("quad"))
        return Shapes::Quad(ReadAs<Vec2>(*quad));
    if (const Node* lathe = Find("lathe")) {
        const bool ring = Flag("closed");
        // An open profile or path needs two points, a closed one three.
        return Shapes::Lathe(Points<Vec2>(*lathe, ring ? 3 : 2, ring), Sides(detail), ring);
    }
    if (const Node* torus = Find("torus")) {
        const Vec2 radii = ReadAs<Vec2>(*torus);
        const int tubeSides = Count("tubeSides", std::max(int(6 * detail), 4), 3);
        return Shapes::Torus(radii.x, radii.y, Sides(detail, 16), tubeSides, Number("arc", 360));
    }
    if (const Node* tube = Find("tube")) {
        const bool closed = Flag("closed");
        m_Asked.emplace_back("radius");
        return Shapes::Tube(Points<Vec3>(*tube, closed ? 3 : 2, closed), ReadAs<Vec2>(m_Node.Require("radius")),
                            Sides(detail, 6), closed);
    }
    return {};
}

Mesh PartReader::ReadFlat(float detail) {
    Contour contour;
    if (const Node* extrude = Find("extrude")) {
        contour = Points<Vec2>(*extrude, 3, true);
    } else if (const Node* star = Find("star")) {
        const Vec2 radii = ReadAs<Vec2>(*star);
        contour = StarContour(Count("points", 5, 2), radii.x, radii.y);
    } else if (const Node* gear = Find("gear")) {
        const Vec2 radii = ReadAs<Vec2>(*gear);
        contour = GearContour(Count("teeth", 8, 2), radii.x, radii.y);
    } else {
        return {};
    }
    // Without an area, the outline has no side that could be called its outside.
    if (SignedArea(contour) == 0)
        m_Node.Fail("the outline encloses nothing");
    Mesh mesh = Shapes::Extrusion(std::move(contour), Positive("depth"), ReadRounding(*this, detail));
    // An extrusion runs along z, unlike the other shapes, so it is turned here and not in
    // ReadShape.
    Orient(mesh, kZ);
    return mesh;
}

Mesh PartReader::ReadRod(float detail) {
    const Node *capsule = Find("capsule"), *cylinder = Find("cylinder"), *cone = Find("cone");
    if (!capsule && !cylinder && !cone)
        return {};
    // A cone is a cylinder whose upper radius is 0.
    const Vec2 radii = cone ? Vec2(cone->AsFloat(), 0) : ReadAs<Vec2>(capsule ? *capsule : *cylinder);
    // With `to`, the rod runs between two points, and `height`, `axis` and `taper` are not asked
    // for. Without it, `height` is required and `from` is refused.
    const bool spans = Find("to") != nullptr;
    const Vec3 from = spans ? Vector("from") : Vec3(), to = Vector("to");
    const float length = spans ? Distance(from, to) : Positive("height");
    if (length <= 0)
        m_Node.Fail("'from' and 'to' are the same point");

    Mesh mesh = capsule
                    ? Shapes::Capsule(radii, spans ? length : std::max(length - radii.x - radii.y, 0.f), Sides(detail))
                    : Shapes::Cylinder(radii, length, Sides(detail), ReadRounding(*this, detail));
    if (spans)
        Shapes::Apply(mesh, Compose((from + to) / 2.f, FromToRotation(kUp, to - from), Vec3(1)));
    else
        Orient(mesh, kY);
    return mesh;
}

Mesh PartReader::ReadShape(float detail) {
    Mesh mesh = ReadRound(detail);
    if (mesh.vertices.empty())
        mesh = ReadRod(detail);
    else
        Orient(mesh, kY);
    if (mesh.vertices.empty())
        mesh = ReadFlat(detail);
    if (mesh.vertices.empty()) {
        // Goes first so that a misspelled shape key is named, rather than only the missing shape.
        RefuseOtherKeys();
        m_Node.Fail("the part has no shape");
    }
    // Must precede the texture coordinates, which are chosen by the normals.
    if (Flag("flat"))
        Shapes::Facet(mesh);
    Shapes::ProjectUvs(mesh);
    return mesh;
}

}  // namespace ember
