#include "platform/widgets/Rect.h"

#include "platform/content/FieldTraits.h"

namespace ember {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec4 box;
};

const NamedAnchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},
    {"bottomLeft", {0, 0, 0, 0}},
    {"bottomRight", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretchTop", {0, 1, 1, 1}},
    {"stretchMiddle", {0, 0.5f, 1, 0.5f}},
    {"stretchBottom", {0, 0, 1, 0}},
    {"stretchLeft", {0, 0, 0, 1}},
    {"stretchCenter", {0.5f, 0, 0.5f, 1}},
    {"stretchRight", {1, 0, 1, 1}},
};

/// Two numbers stand for the same pair twice.
Vec4 ReadPairs(const Node& node) {
    if (node.isList() && node.items().size() == 2)
        return {ReadAs<Vec2>(node), ReadAs<Vec2>(node)};
    return ReadAs<Vec4>(node);
}

Vec4 AnchorsNamed(const Node& node) {
    std::vector<std::string> names;
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name == node.text())
            return named.box;
        names.emplace_back(named.name);
    }
    node.FailUnknown("place", node.text(), names);
}

}  // namespace

void Insets::Read(const Node& node, const ReadScope&) {
    const Vec4 edges = ReadPairs(node);
    *this = {edges.x, edges.y, edges.z, edges.w};
}

void Anchors::Read(const Node& node, const ReadScope&) {
    const Vec4 box = node.isList() ? ReadPairs(node) : AnchorsNamed(node);
    *this = {{box.x, box.y}, {box.z, box.w}};
}

void Alignment::Read(const Node& node, const ReadScope&) {
    const auto anchors = ReadAs<Anchors>(node);
    if (anchors.min != anchors.max)
        node.Fail("expected a point, not an area");
    fraction = anchors.min;
}

}  // namespace ember
