/*
 * Once more than performInderval seconds have passed since the last show, plays the next item's
 * show on the model beside it. The time of the last show is shared by all models in the world, so
 * one model's show holds back the others. Each model keeps its own place among the body parts.
 */
#include "levelend/giant/RolePerformance.h"

#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/PartObj.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kShowTime = 1;

struct Stage {
    float s_LastPerformTime = 0;
};

}  // namespace

void RolePerformance::Describe(Fields<RolePerformance>& fields) {
    fields.Add("performInderval", &RolePerformance::performInderval);
}
REGISTER_COMPONENT(RolePerformance);

bool RolePerformance::CheckPartFunc(BodyPart curBodyPart, int curItemId) {
    // An id without a record fits nothing.
    const ConstPartdata* record = ConstantData::instance().GetPartData(curItemId);
    return record && std::ranges::count(record->fitParts, curBodyPart) > 0;
}

void RolePerformance::ShowOff(const AssemblerCtrl& assembler, PartObj& part, BodyPart bodyPart, float animTime) {
    World::Use<Stage>().s_LastPerformTime = Time::time();
    part.PlayAnim(bodyPart, animTime);
    if (assembler.Animator())
        assembler.Animator()->SetTrigger("Idle2");
}

void RolePerformance::OnCreate() {
    m_Assembler = Get<AssemblerCtrl>();
}

void RolePerformance::OnFrame() {
    if (!m_Assembler || Time::time() - World::Use<Stage>().s_LastPerformTime <= performInderval)
        return;
    // The index wraps only on entry, so a scan ends at the last part. With three parts left and
    // none fitting, the next frame starts again from part 0, as the clock was not touched.
    for (m_CurPartIndex %= AssemblerCtrl::kBodyParts; m_CurPartIndex < AssemblerCtrl::kBodyParts;) {
        const auto bodyPart = BodyPart(m_CurPartIndex++);
        const Ref<PartObj> part = m_Assembler->GetItemModelWithBodyPart(bodyPart);
        if (part && CheckPartFunc(bodyPart, m_Assembler->GetItemWithBodyPart(bodyPart))) {
            ShowOff(*m_Assembler, *part, bodyPart, kShowTime);
            return;
        }
    }
}

}  // namespace ember
