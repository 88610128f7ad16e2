/*
 * Registers the rigid mesh component, which takes its behaviour from Renderer.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(MeshRenderer);

}  // namespace ember
