#pragma once

#include "platform/content/Asset.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

namespace ember {

/// An unlit picture in the world, centred on its object in the x-y plane.
class SpriteRenderer : public Component, public Drawable {
public:
    Asset<Texture> sprite;
    Color color;
    Vec2 size{1};
    bool billboard = false;  ///< Faces the camera however the object is turned.
    float additive = 0;
    int sortingOrder = 0;

    static void Describe(Fields<SpriteRenderer>& fields);

    DrawOrder drawOrder() const override;
    void Paint(QuadList& quads, const Camera* camera) override;

private:
    void OnActivate() override { SetDrawn(true); }
    void OnDeactivate() override { SetDrawn(false); }
};

}  // namespace ember
