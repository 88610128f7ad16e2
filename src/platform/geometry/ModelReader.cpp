/*
 * Builds a mesh from a tree of nodes, in which groups hold parts and may include other models.
 * ReadPart walks the tree and hands each level its own copy of a Style, so what a part sets
 * reaches what is inside it but not its neighbours. At the leaves, PartReader makes a shape, and
 * Add places, paints and appends it to the one mesh that all levels share. Bones must be in the
 * mesh before a part names them, and blend shapes come last because they are measured on the
 * finished vertices.
 */
#include "platform/content/Resources.h"
#include "platform/geometry/PartReader.h"
#include "platform/geometry/Shapes.h"
#include "platform/math/Twin.h"

namespace ember {
namespace {

constexpr int kDeepestInclusion = 16;
// With at most 255 bones, the indices run from 0 to 254 and fit the 8 bits that the skin stores.
constexpr std::size_t kMostBones = 255;

/// What a part takes from the groups around it.
struct Style {
    Mat4 matrix{1};
    // Kept as a node and resolved only in Paint, so a color set on a group can use names that are
    // defined further in.
    const Node* color = nullptr;
    const Node* bone = nullptr;
    std::vector<const Node*> colorNames;  ///< Outermost first, which is also the order in which they count.
    float glow = 0;
    float gloss = 1;
    float detail = 1;
    int subMesh = 0;
    int inclusions = 0;
    bool otherSide = false;  ///< Mirrored in x, so on the twin of its bone.
};

/// One of the places where `repeat` and `mirror` put a part.
struct Copy {
    Mat4 matrix{1};
    bool otherSide = false;
};

// With a grid, copies fill x first, then y, then z: in a grid of 3, 2, 1, copy 4 lands in cell (1,
// 1, 0). Without one, copy i stands i steps along a line. The turn grows with the number of the
// copy, not with its cell.
std::vector<Copy> ReadRepeats(const Node& node) {
    PartReader repeat(node);
    const glm::ivec3 grid = repeat.Vector("grid", Vec3(1));
    const int count = repeat.Count("count", grid.x * grid.y * grid.z);
    const Vec3 step = repeat.Vector("step"), turn = repeat.Vector("turn"), stagger = repeat.Vector("stagger");
    repeat.RefuseOtherKeys();
    // Must come before the loop, which divides by the grid's sides.
    if (std::min({grid.x, grid.y, grid.z}) < 1)
        node.Fail("a grid is at least 1 each way");

    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        const glm::ivec3 cell =
            node.Find("grid") ? glm::ivec3(i, i / grid.x, i / grid.x / grid.y) % grid : glm::ivec3(i);
        // Odd rows are shifted by the stagger, as in brickwork. Without a grid, that is every
        // second copy.
        const Vec3 offset = step * Vec3(cell) + stagger * float(cell.y % 2);
        copies.push_back({Compose(offset, FromEuler(turn * float(i)), Vec3(1))});
    }
    return copies;
}

// A part without either key gets one copy that stays in place. Each letter of `mirror` doubles
// what is there so far, repeats included, so xz makes four out of one.
std::vector<Copy> ReadCopies(PartReader& part) {
    const Node* repeat = part.Find("repeat");
    std::vector<Copy> copies = repeat ? ReadRepeats(*repeat) : std::vector<Copy>(1);
    const Node* mirror = part.Find("mirror");
    for (const char letter : mirror ? mirror->text() : std::string()) {
        if (letter < 'x' || letter > 'z')
            mirror->Fail("'mirror' takes axes, such as x or xz");
        Mat4 flip(1);
        flip[letter - 'x'][letter - 'x'] = -1;
        // Loops over a snapshot, since appending to the vector being walked would invalidate the
        // loop.
        for (const Copy& copy : std::vector(copies))
            copies.push_back({flip * copy.matrix, copy.otherSide != (letter == 'x')});
    }
    return copies;
}

// The outermost definition of a name wins, so a model that includes another can recolor it: with
// skin red outside and blue inside, skin is red. A definition is itself looked up only among names
// from farther out. That list shrinks with each step, so names that refer to each other cannot
// loop forever.
Color ReadColor(const Node& node, std::span<const Node* const> names) {
    for (std::size_t i = 0; i < names.size() && node.isScalar(); ++i) {
        // What a name stands for may be a name from farther out.
        if (const Node* named = names[i]->Find(node.text()))
            return ReadColor(*named, names.first(i));
    }
    return ReadAs<Color>(node);
}

// A list of two colors is a gradient from the lowest to the highest vertex. Add has already placed
// the shape, so the gradient follows the model's height even if the part is turned.
void Paint(Mesh& shape, const Style& style) {
    Color bottom, top;
    if (style.color) {
        const bool graded = style.color->isList() && style.color->items().size() == 2;
        bottom = ReadColor(graded ? style.color->items()[0] : *style.color, style.colorNames);
        top = graded ? ReadColor(style.color->items()[1], style.colorNames) : bottom;
    }
    const float low = shape.bounds().min.y, high = shape.bounds().max.y;
    for (Vertex& vertex : shape.vertices) {
        vertex.color = Lerp(bottom, top, (vertex.position.y - low) / (high - low));
        vertex.glow = style.glow;
        vertex.gloss = style.gloss;
    }
}

/// Curls what lies between two values of z, and carries what lies beyond along.
Vec3 Bend(const Vec3& point, float radians, Vec2 span, const Vec3& toward) {
    if (point.z <= span.x || radians == 0)
        return point;
    // The arc is as long as the span it replaces. For a span from 0 to 1 and a quarter turn, the
    // radius is about 0.64, and the point (0, 0, 1) ends up 0.64 forward and 0.64 along `toward`.
    const float radius = (span.y - span.x) / radians;
    const Vec3 pivot = kForward * span.x + toward * radius;
    // The curled stretch is first gathered at its start, and the rotation around the pivot then
    // spreads it along the arc. Only the excess beyond the span keeps its length in z.
    const Vec3 straight(point.x, point.y, span.x + std::max(point.z - span.y, 0.f));
    const float share = Clamp01((point.z - span.x) / (span.y - span.x));
    return pivot + AngleAxis(share * radians * kRadToDeg, Cross(kForward, toward)) * (straight - pivot);
}

// Stores differences from the rest vertices, index for index, so the order of those vertices must
// not change afterwards. The bend comes first, then the pose.
BlendShape ReadBlendShape(const Node& node, const std::vector<Vertex>& rest) {
    PartReader shape(node);
    const Mat4 pose = shape.Pose();
    const float radians = shape.Number("bend", 0) * kDegToRad;
    const Vec2 span(shape.Number("from", 0), shape.Number("to", 1));
    const Vec3 toward = Normalized(shape.Vector("toward", -kUp));
    shape.RefuseOtherKeys();
    if (span.y <= span.x)
        node.Fail("'to' must lie beyond 'from'");

    std::vector<Vertex> moved = rest;
    Shapes::Deform(moved, [&](const Vec3& p) { return Vec3(pose * Vec4(Bend(p, radians, span, toward), 1)); });
    BlendShape blend{node.key()};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        blend.positions.push_back(moved[i].position - rest[i].position);
        blend.normals.push_back(moved[i].normal - rest[i].normal);
    }
    return blend;
}

// Only appends to the mesh, so it can continue one that already has vertices and bones.
class ModelReader {
public:
    explicit ModelReader(Mesh& mesh) : m_Mesh(mesh) {}

    void ReadPart(const Node& node, Style style, bool isModel) {
        PartReader part(node);
        const Mat4 pose = part.Pose();
        const std::vector<Copy> copies = ReadCopies(part);
        ReadStyle(part, style);
        if (isModel) {
            // Asking for these keys marks them as known. Otherwise RefuseOtherKeys would reject
            // them at the top of a model.
            for (const char* key : {"type", "use", "blendShapes"})
                part.Find(key);
        }
        const Node* bones = isModel ? part.Find("bones") : nullptr;
        const Node* parts = part.Find("parts");
        // The loader has already read what the outermost model uses.
        const Node* model = isModel && style.inclusions > 0 && node.Find("use") ? node.Find("use") : part.Find("model");
        const bool isGroup = parts || model || bones || node.Find("use");
        // A group never reads a shape, so a shape key on a group is left unasked and is refused
        // below.
        const Mesh shape = isGroup ? Mesh() : part.ReadShape(style.detail);
        part.RefuseOtherKeys();

        for (const Copy& copy : copies) {
            Style placed = style;
            // Read from right to left: the part's own pose, then its place among the copies, then
            // the groups around it.
            placed.matrix = style.matrix * copy.matrix * pose;
            // Two mirrorings in x cancel out.
            placed.otherSide = style.otherSide != copy.otherSide;
            // The included model goes first, then the bones, then the inner parts, so that each
            // can name bones from those before it.
            if (model)
                Include(*model, placed);
            if (bones)
                ReadBones(*bones, placed.matrix);
            for (const Node& inner : parts ? parts->items() : std::span<const Node>())
                ReadPart(inner, placed, false);
            if (!isGroup)
                Add(shape, placed);
        }
    }

private:
    static void ReadStyle(PartReader& part, Style& style) {
        if (const Node* names = part.Find("colors"))
            style.colorNames.push_back(names);
        if (const Node* color = part.Find("color"))
            style.color = color;
        if (const Node* bone = part.Find("bone"))
            style.bone = bone;
        style.glow = part.Number("glow", style.glow);
        style.gloss = part.Number("gloss", style.gloss);
        // Multiplies where the other values replace: 0.5 inside 0.5 gives 0.25.
        style.detail *= part.Number("detail", 1);
        style.subMesh = part.Count("subMesh", style.subMesh, 0);
    }

    void Include(const Node& path, Style style) {
        const Node* model = Resources::LoadNode(path.text());
        if (!model)
            path.FailUnknown("model", path.text(), Resources::List(".yaml"));
        // The style is a copy, so this counts depth and not the total. Sixteen nested inclusions
        // pass and the seventeenth fails.
        if (++style.inclusions > kDeepestInclusion)
            path.Fail("the model includes itself");
        ReadPart(*model, style, true);
    }

    int BoneIndex(const std::string& name) const {
        const auto found = std::ranges::find(m_Mesh.bones, name, &Bone::name);
        return found == m_Mesh.bones.end() ? -1 : int(found - m_Mesh.bones.begin());
    }

    // On the mirrored side the twin is preferred. A bone without a twin serves both sides.
    int RequireBone(const Node& name, bool otherSide) const {
        const int twin = otherSide ? BoneIndex(TwinName(name.text())) : -1;
        const int index = twin >= 0 ? twin : BoneIndex(name.text());
        if (index < 0) {
            std::vector<std::string> names;
            for (const Bone& bone : m_Mesh.bones)
                names.push_back(bone.name);
            name.FailUnknown("bone", name.text(), names);
        }
        return index;
    }

    void ReadBones(const Node& bones, const Mat4& matrix) {
        for (const Node& entry : bones.entries()) {
            entry.AllowKeys({"at", "parent", "mirror"});
            const Vec3 at = ReadAs<Vec3>(entry.Require("at"));
            AddBone(entry, matrix * Vec4(at, 1), false);
            if (entry.Find("mirror"))
                AddBone(entry, matrix * Vec4(-at.x, at.y, at.z, 1), true);
        }
    }

    void AddBone(const Node& entry, const Vec3& at, bool otherSide) {
        Bone bone{otherSide ? TwinName(entry.key()) : entry.key()};
        // The first definition of a name stays. Copies of a group can therefore repeat its bones
        // without harm.
        if (BoneIndex(bone.name) >= 0)
            return;
        if (m_Mesh.bones.size() == kMostBones)
            entry.Fail("too many bones");
        bone.position = at;
        bone.bindPose = Compose(-at, {}, Vec3(1));
        if (const Node* parent = entry.Find("parent")) {
            // The parent must already be in the mesh, so it has to be listed first, and its index
            // is lower than that of its child.
            bone.parent = RequireBone(*parent, otherSide);
            // The bind pose only subtracts the parent's place: a bone at height 1.5 under a parent
            // at height 1 gets 0.5.
            bone.position = m_Mesh.bones[bone.parent].bindPose * Vec4(at, 1);
        }
        m_Mesh.bones.push_back(std::move(bone));
    }

    void Add(Mesh shape, const Style& style) {
        Shapes::Apply(shape, style.matrix);
        Paint(shape, style);
        if (m_Mesh.subMeshes.size() <= std::size_t(style.subMesh))
            m_Mesh.subMeshes.resize(style.subMesh + 1);
        // The count of vertices before this shape is the offset of its indices, so the vertices
        // may be appended only at the end of this method.
        for (const std::uint32_t index : shape.subMeshes[0])
            m_Mesh.subMeshes[style.subMesh].push_back(std::uint32_t(m_Mesh.vertices.size()) + index);
        if (style.bone) {
            // Fills the gap left by earlier parts without a bone: after 24 such vertices, a part
            // of 8 brings the skin to 32 entries.
            m_Mesh.skin.resize(m_Mesh.vertices.size());
            m_Mesh.skin.insert(m_Mesh.skin.end(), shape.vertices.size(),
                               {{std::uint8_t(RequireBone(*style.bone, style.otherSide))}});
        }
        m_Mesh.vertices.insert(m_Mesh.vertices.end(), shape.vertices.begin(), shape.vertices.end());
    }

    Mesh& m_Mesh;
};

}  // namespace

void Mesh::Read(const Node& node, const ReadScope&) {
    ModelReader(*this).ReadPart(node, {}, true);
    if (!bones.empty())
        skin.resize(vertices.size());
    // Shapes that were there before this model have no entries for the vertices it added. They are
    // lengthened before the model's own shapes, which are full length from the start, join the
    // list.
    for (BlendShape& shape : blendShapes) {
        shape.positions.resize(vertices.size());
        shape.normals.resize(vertices.size());
    }
    if (const Node* shapes = node.Find("blendShapes")) {
        for (const Node& shape : shapes->entries())
            blendShapes.push_back(ReadBlendShape(shape, vertices));
    }
    MarkChanged();
}

REGISTER_ASSET(Mesh);

}  // namespace ember
