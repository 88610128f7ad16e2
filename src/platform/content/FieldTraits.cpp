/*
 * Turns nodes of content into typed values, with one ReadValue for each type. Many types take
 * several spellings and choose by the node's shape: a single text, a list or a map. Larger types
 * build on smaller ones, so a rotation is read as a Vec3 of angles and a list of colour channels
 * as a vector. Named colours come from the palette asset, which is looked up only when a text is
 * not hexadecimal.
 */
#include "platform/content/Resources.h"
#include "platform/services/Format.h"
#include "platform/services/Parse.h"

namespace ember {
namespace {

/// The palette's own entries are plain hexadecimal, or reading one would need the palette.
struct Palette {
    std::map<std::string, std::string, std::less<>> colors;

    static void Describe(Fields<Palette>& fields) { fields.Require("colors", &Palette::colors); }
};
REGISTER_ASSET(Palette);

template <int N>
void ReadVector(const Node& node, glm::vec<N, float>& value) {
    // One number fills every component: 2 becomes (2, 2, 2).
    if (node.isScalar()) {
        value = glm::vec<N, float>(node.AsFloat());
        return;
    }
    if (node.items().size() != N)
        node.Fail(Format("expected {} numbers", N));
    for (int i = 0; i < N; ++i)
        value[i] = node.items()[i].AsFloat();
}

std::optional<Color> ParseHexColor(std::string_view text) {
    const std::optional<unsigned> bits = ParseNumber<unsigned>(text, 16);
    // The length is checked as well, because a short text such as "fff" is also a valid number.
    if (!bits || (text.size() != 6 && text.size() != 8))
        return {};
    // Eight digits end in the alpha: FF800080 splits into FF8000 and 80, which is 128 / 255, about
    // 0.5.
    return text.size() == 6 ? Color::FromRgb(*bits) : Color::FromRgb(*bits >> 8).WithAlpha(float(*bits & 0xFF) / 255);
}

// Hexadecimal wins over the palette, so an entry named "facade" could never be reached. An entry
// whose own value is not hexadecimal fails like an unknown name.
Color ParseColor(const Node& where, std::string_view text) {
    if (const std::optional<Color> color = ParseHexColor(text))
        return *color;
    const auto& palette = Resources::Require<Palette>("palette")->colors;
    if (const auto named = palette.find(text); named != palette.end()) {
        if (const std::optional<Color> color = ParseHexColor(named->second))
            return *color;
    }
    std::vector<std::string> names;
    for (const auto& [name, hex] : palette)
        names.push_back(name);
    where.FailUnknown("colour", text, names);
}

Curve ReadNamedCurve(const Node& node) {
    const std::string& name = node.text();
    if (name == "linear")
        return Curve::Linear();
    if (name == "easeInOut")
        return Curve::EaseInOut();
    // Leaves with slope 0 and arrives with slope 2; easeOut is the reverse.
    if (name == "easeIn")
        return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    if (name == "easeOut")
        return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // A leading letter means a misspelt name, which deserves the list of names. Anything else is
    // read as a number and gives a constant curve.
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.front())))
        node.FailUnknown("curve", name, std::vector<std::string>{"linear", "easeInOut", "easeIn", "easeOut"});
    return Curve::Constant(node.AsFloat());
}

// Takes two passes, because a slope depends on neighbouring keys and all of them must be read
// first.
Curve ReadKeyedCurve(const Node& list, bool straight) {
    std::vector<Curve::Key> keys;
    for (const Node& key : list.items()) {
        if (key.items().size() < 2 || key.items().size() > 4)
            key.Fail("a key is a time, a value and up to two slopes");
        keys.push_back({key.items()[0].AsFloat(), key.items()[1].AsFloat()});
        // Two keys may share a time; only going back is refused.
        if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time)
            key.Fail("the keys must be in order of time");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::span<const Node> given = list.items()[i].items();
        Curve::Key& key = keys[i];
        if (given.size() > 2) {
            key.inSlope = given[2].AsFloat();
            // With three numbers the last is also the third, so one slope serves both sides. With
            // four, each side has its own.
            key.outSlope = given.back().AsFloat();
        } else if (!straight) {
            key.inSlope = key.outSlope = Curve::SmoothSlope(keys, i);
        } else if (i > 0) {
            // Only the two ends of this stretch are passed, so keys further off cannot bend it.
            // The result leaves the earlier key and enters this one.
            key.inSlope = keys[i - 1].outSlope = Curve::SmoothSlope({keys[i - 1], key}, 0);
        }
    }
    return Curve(std::move(keys));
}

}  // namespace

void ReadValue(const Node& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const Node& node, int& value) {
    value = node.AsInt();
}

void ReadValue(const Node& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const Node& node, std::string& value) {
    value = node.isNull() ? "" : node.text();
}

void ReadValue(const Node& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Quat& value) {
    value = FromEuler(ReadAs<Vec3>(node));
}

void ReadValue(const Node& node, Color& value) {
    if (node.isList()) {
        // Three channels get an alpha of 1. Any count other than three or four fails in the Vec4.
        const Vec4 channels = node.items().size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string_view text = node.text();
    const std::size_t slash = text.find('/');
    // Without a slash this is the whole text. In "ff0000/0.5" the part after the slash replaces
    // the colour's own alpha.
    value = ParseColor(node, text.substr(0, slash));
    if (slash != std::string_view::npos) {
        const std::optional<float> alpha = ParseNumber<float>(text.substr(slash + 1));
        if (!alpha)
            node.Fail("expected an alpha after the '/'");
        value.a = *alpha;
    }
}

void ReadValue(const Node& node, Curve& value) {
    if (node.isMap()) {
        node.AllowKeys({"linear"});
        value = ReadKeyedCurve(node.Require("linear"), true);
    } else {
        value = node.isScalar() ? ReadNamedCurve(node) : ReadKeyedCurve(node, false);
    }
}

void ReadValue(const Node& node, LayerMask& value) {
    if (node.isMap()) {
        node.AllowKeys({"except"});
        // Reads the inner value by these same rules, so a single layer or a list may be excepted.
        value = ~ReadAs<LayerMask>(node.Require("except"));
    } else if (node.isScalar()) {
        // "all" is tested before the layer names and so cannot name a single layer here.
        value = node.text() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(node));
    } else {
        value = {};
        for (const Node& item : node.items())
            value = value | LayerMask::Of(ReadLayer(item));
    }
}

int ReadLayer(const Node& node) {
    if (std::ranges::count(Layers::names(), node.text()) == 0)
        node.FailUnknown("layer", node.text(), Layers::names());
    return Layers::Index(node.text());
}

// Walks the text that CONTENT_ENUM made of the enum's values. For "Radius, Length = 4, All" the
// values are 0, 4 and 5, as counting goes on from a written number.
int ReadEnum(const Node& node, std::string_view names) {
    std::vector<std::string> valid;
    for (int value = 0; !names.empty(); ++value) {
        const std::string_view entry = names.substr(0, names.find(','));
        // Skips the comma and blanks before the next entry. After the last one nothing is found,
        // and min turns that into removing all that is left, which ends the loop.
        names.remove_prefix(std::min(names.find_first_not_of(", ", entry.size()), names.size()));
        if (const std::size_t equals = entry.find('='); equals != std::string_view::npos)
            value = std::stoi(std::string(entry.substr(equals + 1)));
        valid.emplace_back(entry.substr(0, entry.find_first_of(" =")));
        if (valid.back() == node.text())
            return value;
    }
    node.FailUnknown("value", node.text(), valid);
}

}  // namespace ember
