#pragma once

#include "Voice.h"

#include <vector>

namespace ember::synth {

/// The finished sound, one or two channels of equal length: at the recipe's level, and never clipping.
std::vector<Samples> Mix(const Recipe& recipe);

}  // namespace ember::synth
