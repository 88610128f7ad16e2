#pragma once

#include "platform/content/Asset.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Graphic.h"

namespace ember {

struct TextLayout;

/// What Text and MeshText share. The text is UTF-8. It never leaves a rectangle that has a size: it wraps, and
/// shrinks when that is not enough.
class TextGraphic : public Graphic {
public:
    static void Describe(Fields<TextGraphic>& fields);
    TextGraphic();
    ~TextGraphic() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string text);
    /// Empty stands for the default font.
    const Asset<Font>& font() const { return m_Font; }
    void setFont(Asset<Font> font);
    float fontSize() const { return m_FontSize; }

    /// The glyphs as they stand in the rectangle now.
    const TextLayout& layout();

    void Draw(Painter& painter) override;

private:
    std::string m_Text;
    Asset<Font> m_Font;
    float m_FontSize = 48;
    Alignment m_Alignment;
    float m_LineSpacing = 1;
    bool m_Wrap = true;
    bool m_Shrink = true;

    std::unique_ptr<TextLayout> m_Layout;
    Rect m_LaidOutIn;
};

class Text final : public TextGraphic {};

/// A text that can also stand in the world with no canvas. There its size is in world units, and it reads from -z.
class MeshText final : public TextGraphic, public Drawable {
public:
    bool faceCamera = false;
    bool onTop = false;  ///< Nothing in the world hides it.

    static void Describe(Fields<MeshText>& fields);

    DrawOrder drawOrder() const override;
    void Paint(QuadList& quads, const Camera* camera) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ember
