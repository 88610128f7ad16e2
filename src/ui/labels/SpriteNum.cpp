/*
 * Shows a small number either as text or as two digit pictures taken from numsSprite. setNum
 * stores the number and passes it to ShowValue, which does the drawing; the test handler calls
 * ShowValue alone and so leaves num() as it was.
 */
#include "ui/labels/SpriteNum.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/services/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {

namespace {

void ShowDigit(const Asset<Texture>& digit, Ref<SpriteRenderer> renderer, Ref<Image> image) {
    // A digit can have both kinds of target, and then both get the picture.
    if (renderer)
        renderer->sprite = digit;
    if (image)
        image->setSprite(digit);
}

}  // namespace

void SpriteNum::Describe(Fields<SpriteNum>& fields) {
    fields.Add("numsSprite", &SpriteNum::numsSprite);
    fields.Add("numText", &SpriteNum::numText);
    fields.Add("decadeSR", &SpriteNum::decadeSR);
    fields.Add("unitSR", &SpriteNum::unitSR);
    fields.Add("decadeImg", &SpriteNum::decadeImg);
    fields.Add("unitImg", &SpriteNum::unitImg);
    fields.Add("testShowNum", &SpriteNum::testShowNum);
    fields.Handler("TestShowValue", &SpriteNum::TestShowValue);
}
REGISTER_COMPONENT(SpriteNum);

void SpriteNum::setNum(int num) {
    m_Num = num;
    ShowValue(num);
}

void SpriteNum::ShowValue(int num) {
    if (numText) {
        numText->setText(std::to_string(num));
        return;
    }
    const int decade = num / 10;
    const int unit = num % 10;
    // With ten sprites, 42 gives 4 and 2, 7 gives 0 and 7, and 100 fails because its decade is 10.
    // The sign needs its own test: -5 gives 0 and -5, whose maximum would pass.
    if (num < 0 || std::max(decade, unit) >= std::ssize(numsSprite)) {
        GameDebug::LogError(Format("decade>= numsSprite.Length   decade:{0}  unit:{1}", decade, unit));
        return;
    }
    ShowDigit(numsSprite[std::size_t(decade)], decadeSR, decadeImg);
    ShowDigit(numsSprite[std::size_t(unit)], unitSR, unitImg);
}

}  // namespace ember
