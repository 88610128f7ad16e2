#pragma once

#include <string>

namespace ember {

/// The name of the same limb on the other side: "ArmR" for "ArmL", and back. Any other name is its own twin.
inline std::string TwinName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace ember
