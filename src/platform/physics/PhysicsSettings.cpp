/*
 * Reads gravity and the layer masks from a content node, in which all three entries are required.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/content/Resources.h"

namespace ember {

REGISTER_ASSET(PhysicsSettings);

void PhysicsSettings::Read(const Node& node, const ReadScope& /*scope*/) {
    node.AllowKeys({"type", "gravity", "meets", "withoutTriggers"});
    gravity = ReadAs<Vec3>(node.Require("gravity"));
    withoutTriggers = ReadAs<LayerMask>(node.Require("withoutTriggers"));
    // Filled before the rows are read, so a layer without a row of its own excludes no other.
    meets.fill(LayerMask::All());
    const auto names = Layers::names();
    for (const Node& row : node.Require("meets").entries()) {
        if (std::ranges::find(names, row.key()) == names.end())
            row.FailUnknown("layer", row.key(), names);
        meets[Layers::Index(row.key())] = ReadAs<LayerMask>(row);
    }
}

}  // namespace ember
