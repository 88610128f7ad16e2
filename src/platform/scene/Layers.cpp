/*
 * Looks up layers by name in a list loaded as an asset. A layer's number is its position in that
 * list, so reordering the names renumbers the layers.
 */
#include "platform/scene/Layers.h"

#include "platform/content/Resources.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

struct LayerNames {
    std::vector<std::string> names;

    static void Describe(Fields<LayerNames>& fields) {
        fields.Require("names", &LayerNames::names);
        fields.Check([](const LayerNames& self) -> std::string {
            // The 32nd name has index 31, the last bit of a LayerMask; one more would shift past
            // its end.
            return self.names.size() > 32 ? "a mask holds no more than 32 layers" : "";
        });
    }
};
REGISTER_ASSET(LayerNames);

struct LoadedLayers {
    Asset<LayerNames> file = Resources::Require<LayerNames>("layers");
};

}  // namespace

std::span<const std::string> Layers::names() {
    return World::Use<LoadedLayers>().file->names;
}

int Layers::Index(std::string_view name) {
    const auto all = names();
    const auto found = std::ranges::find(all, name);
    if (found == all.end())
        throw std::invalid_argument("there is no layer '" + std::string(name) + "'");
    return int(found - all.begin());
}

LayerMask Layers::Mask(std::string_view name) {
    return LayerMask::Of(Index(name));
}

}  // namespace ember
