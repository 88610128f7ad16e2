/*
 * Places widgets over things in the level, turning world positions into positions in the UI
 * camera's world through a function handed over at Init. The base class does this in its frame
 * update. The number popup adds routines that follow or rise, and gives itself a fixed life; the
 * character label adds a player lookup to the base's Init.
 */
#include "screens/hud/BattleInfoUI.h"

#include "core/DelayDestroy.h"
#include "core/Extensions.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr float kNumberLifeTime = 1;

}  // namespace

void BattleInfoUI::Init(Ref<Transform> refer, WorldToUIPosFunc worldToUIPosFunc, const Vec3& offset) {
    m_Reference = refer;
    m_WorldToUIPosFunc = std::move(worldToUIPosFunc);
    m_Offset = offset;
    transform().setPosition(refer->position());
}

void BattleInfoUI::OnFrame() {
    // TransformPoint carries the offset through the reference's rotation and scale: an offset of 2
    // along an axis scaled by 3 ends up 6 units away.
    if (m_WorldToUIPosFunc && m_Reference)
        Extensions::SetUIPosition(*this, m_WorldToUIPosFunc(m_Reference->TransformPoint(m_Offset), Vec3(0)));
}

void NumInfoUi::Describe(Fields<NumInfoUi>& fields) {
    fields.Inherit<BattleInfoUI>();
    fields.Add("addColor", &NumInfoUi::addColor);
    fields.Add("minusColor", &NumInfoUi::minusColor);
    fields.Add("numText", &NumInfoUi::numText);
    fields.Add("curve", &NumInfoUi::m_Curve);
}
REGISTER_COMPONENT(NumInfoUi);

void NumInfoUi::OnStart() {
    Add<DelayDestroy>()->lifeTime = kNumberLifeTime;
}

void NumInfoUi::Init(int showNum, Ref<Transform> refer, WorldToUIPosFunc func, const Vec3& offset, bool moveUp,
                     const Vec3& moveTargetUVPos, bool follow) {
    Init(refer, std::move(func), Vec3(0));
    m_TargetUVPos = moveTargetUVPos;
    m_Offset = offset;
    if (numText) {
        // The format writes the sign itself, so a loss is negated first, in 64 bits because the
        // lowest int has no positive counterpart. -5 gives "- 5", and 0 counts as a gain, "+ 0".
        numText->setText(showNum < 0 ? Format("- {0}", -std::int64_t{showNum}) : Format("+ {0}", showNum));
        if (showNum < 0)
            numText->setColor(minusColor);
    }
    PlaceOver(*refer);
    if (moveUp)
        StartRoutine(PlayRectMove(follow ? refer : nullptr, kNumberLifeTime, m_TargetUVPos));
    else if (follow)
        StartRoutine(UpdatePos(refer));
}

void NumInfoUi::PlaceOver(const Transform& refer) {
    if (m_WorldToUIPosFunc)
        Extensions::SetUIPosition(*this, m_WorldToUIPosFunc(refer.position(), m_Offset));
}

Routine NumInfoUi::UpdatePos(Ref<Transform> refer) {
    // Init has just placed the number, so the first repeat can wait a frame.
    co_await NextFrame{};
    while (refer) {
        PlaceOver(*refer);
        co_await NextFrame{};
    }
}

Routine NumInfoUi::PlayRectMove(Ref<Transform> refer, float time, Vec3 target) {
    if (!m_WorldToUIPosFunc)
        co_return;
    const Vec3 begin = transform().position();
    for (float timer = 0; timer <= time;) {
        // The target is a distance from the start and not a point. With a reference the end is
        // worked out anew on each step, so it shifts along with the thing followed.
        const Vec3 end = (refer ? m_WorldToUIPosFunc(refer->position(), m_Offset) : begin) + target;
        timer += Time::deltaTime();
        // Only the height is eased; x takes its end value from the first step. From y 1 with a
        // rise of 2 and no reference, a curve value of 0.5 gives y 2.
        Extensions::SetUIPosition(*this, {end.x, Lerp(begin.y, end.y, m_Curve.Evaluate(timer / time)), 0});
        co_await NextFrame{};
    }
}

void PlayerInfo::Describe(Fields<PlayerInfo>& fields) {
    fields.Inherit<BattleInfoUI>();
    fields.Add("titleText", &PlayerInfo::titleText);
}
REGISTER_COMPONENT(PlayerInfo);

void PlayerInfo::Init(float /*health*/, Ref<Transform> refer, WorldToUIPosFunc world2UIPos, const Vec3& offset) {
    Init(refer, std::move(world2UIPos), offset);
    if (!m_Player)
        m_Player = refer->Get<Player>();
}

}  // namespace ember
