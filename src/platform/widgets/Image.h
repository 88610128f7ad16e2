#pragma once

#include "platform/content/Asset.h"
#include "platform/content/ContentEnum.h"
#include "platform/widgets/Graphic.h"

namespace ember {

class Material;
class Texture;

/// The way in which an image fills up. Radial goes clockwise from the top.
enum class FillMethod { None, Right, Left, Up, Down, Radial };
CONTENT_ENUM(FillMethod, None, Right, Left, Up, Down, Radial);

/// Shows a sprite, or with none a plain rectangle.
class Image final : public Graphic {
public:
    bool preserveAspect = false;
    float radius = 0;  ///< Of the corners of a plain rectangle.
    FillMethod fillMethod = FillMethod::None;

    static void Describe(Fields<Image>& fields);

    const Asset<Texture>& sprite() const { return m_Sprite; }
    void setSprite(Asset<Texture> sprite) { m_Sprite = std::move(sprite); }
    float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// This image's own material, made on first use. Its colour tints the sprite, and its texture scale and offset
    /// choose the part that shows.
    const Asset<Material>& material();

    void Draw(Painter& painter) override;

private:
    Asset<Texture> m_Sprite;
    Asset<Material> m_Material;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
};

/// Shows a part of a texture, stretched over its rectangle.
class RawImage final : public Graphic {
public:
    Asset<Texture> texture;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};

    static void Describe(Fields<RawImage>& fields);

    void Draw(Painter& painter) override;
};

}  // namespace ember
