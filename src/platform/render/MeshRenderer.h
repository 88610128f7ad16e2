#pragma once

#include "platform/render/Renderer.h"

namespace ember {

/// A rigid mesh.
class MeshRenderer : public Renderer {};

}  // namespace ember
