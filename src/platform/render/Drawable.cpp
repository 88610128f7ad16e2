/*
 * Keeps the RenderScene's list of drawables; erasing before adding means a repeated SetDrawn(true)
 * lists nothing twice.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderScene.h"
#include "platform/scene/World.h"

namespace ember {

void Drawable::SetDrawn(bool drawn) {
    std::vector<Drawable*>& drawables = World::Use<RenderScene>().drawables;
    std::erase(drawables, this);
    if (drawn)
        drawables.push_back(this);
}

}  // namespace ember
