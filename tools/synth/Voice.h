#pragma once

#include "Recipe.h"

#include <vector>

namespace ember::synth {

using Samples = std::vector<float>;

/// One note at full gain, with its release. Transposing noise moves its filters, as it has no pitch.
Samples RenderNote(const Voice& voice, double length, double transpose, unsigned noiseSeed);

}  // namespace ember::synth
