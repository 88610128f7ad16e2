#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class SpriteRenderer;
class Text;
class Texture;

/// A number of two digits, as a text or as two sprites.
class SpriteNum : public Component {
public:
    std::vector<Asset<Texture>> numsSprite;  ///< By digit.
    Ref<Text> numText;                       ///< When set, the sprites are not used.
    Ref<SpriteRenderer> decadeSR;
    Ref<SpriteRenderer> unitSR;
    Ref<Image> decadeImg;
    Ref<Image> unitImg;
    int testShowNum = 0;

    static void Describe(Fields<SpriteNum>& fields);

    int num() const { return m_Num; }
    void setNum(int num);
    /// A number that the sprites cannot show is logged, and the old digits stay.
    void ShowValue(int num);
    void TestShowValue() { ShowValue(testShowNum); }

private:
    int m_Num = 0;
};

}  // namespace ember
