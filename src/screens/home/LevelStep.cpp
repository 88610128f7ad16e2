/*
 * Fills a row of level numbers counting up from a start level, one per item, and picks each item's
 * colour and animation by comparing its number with the current level.
 */
#include "screens/home/LevelStep.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {

void LevelStepItem::Describe(Fields<LevelStepItem>& fields) {
    fields.Require("bg", &LevelStepItem::bg);
    fields.Require("levelText", &LevelStepItem::levelText);
    fields.Add("brightColor", &LevelStepItem::brightColor);
    fields.Add("grayColor", &LevelStepItem::grayColor);
}
REGISTER_COMPONENT(LevelStepItem);

void LevelStepItem::OnCreate() {
    m_Animator = Get<Animator>();
}

void LevelStepItem::Init(int level, bool active, bool anim) {
    Cached(m_Animator);
    levelText->setText(std::to_string(level));
    bg->setColor(active ? brightColor : grayColor);
    transform().setLocalScale(Vec3(1));
    m_Animator->setEnabled(anim);
}

void LevelStep::Describe(Fields<LevelStep>& fields) {
    fields.Require("items", &LevelStep::items);
}
REGISTER_COMPONENT(LevelStep);

// With from 5, cur 7 and five items the row reads 5 to 9: 5, 6 and 7 are bright, 8 and 9 are gray,
// and only 7 has its animator enabled.
void LevelStep::Init(int from, int /*to*/, int cur) {
    int level = from;
    for (const Ref<LevelStepItem>& item : items) {
        item->Init(level, level <= cur, level == cur);
        ++level;
    }
}

}  // namespace ember
