/*
 * Shows one picture per component as a single quad in world space. drawOrder() reports the quad's
 * place and reach, and Paint() builds it from the object's position and world scale. The axes come
 * from the object, or from the camera for a billboard.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteQuad.h"
#include "platform/render/Texture.h"

namespace ember {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("billboard", &SpriteRenderer::billboard);
    fields.Add("additive", &SpriteRenderer::additive);
    fields.Add("sortingOrder", &SpriteRenderer::sortingOrder);
}
REGISTER_COMPONENT(SpriteRenderer);

DrawOrder SpriteRenderer::drawOrder() const {
    // Half the diagonal, so the sphere holds the quad whichever way it turns: a 3 by 4 sprite at
    // scale 1 gives 2.5.
    const float radius = Length(size * Vec2(transform().worldScale())) / 2;
    return {DrawSpace::World, sortingOrder, object().layer(), transform().position(), radius};
}

void SpriteRenderer::Paint(QuadList& quads, const Camera* camera) {
    if (!sprite)
        return;
    const Vec2 half = size * Vec2(transform().worldScale()) * 0.5f;
    // A billboard takes its axes from the camera but keeps its own scale. The camera must not be
    // null then.
    const Transform& facing = billboard ? camera->transform() : transform();
    quads.Add(SpriteQuad(transform().position(), facing.right() * half.x, facing.up() * half.y, color, additive),
              {sprite.get()});
}

}  // namespace ember
