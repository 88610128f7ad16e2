/*
 * Dresses a giant by swapping item models on five body parts. SetModel loads an item, hangs one or
 * two copies in its slots and retires the model that was there; CheckResetPart brings the bare
 * model back. Both update m_CurModels, which holds the model of each part, together with m_Data,
 * which holds the item ids. Worn items are instances that get destroyed when taken off, while bare
 * models are only switched off and on for reuse.
 */
#include "levelend/giant/AssemblerCtrl.h"

#include "core/DoActionDelay.h"
#include "levelend/YardMotion.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/PartObj.h"
#include "levelend/giant/RolePerformance.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

using enum BodyPart;
constexpr std::array kEveryBodyPart{Head, Body, LeftArm, RightArm, Legs};
// Indexed by the number of the BodyPart, like the array in defaultModel, so a new or moved
// enumerator needs the same change in both.
constexpr std::array kBodyPartNames{"Head", "Body", "LeftArm", "RightArm", "Legs"};

constexpr float kShowOffDelay = 0.4f;
constexpr float kShowOffTime = 0.8f;

}  // namespace

void AssemblerCtrl::Describe(Fields<AssemblerCtrl>& fields) {
    fields.Add("defaultHeadModel", &AssemblerCtrl::defaultHeadModel);
    fields.Add("defaultLeftArmModel", &AssemblerCtrl::defaultLeftArmModel);
    fields.Add("defaultRightArmModel", &AssemblerCtrl::defaultRightArmModel);
    fields.Add("defaultBodyModel", &AssemblerCtrl::defaultBodyModel);
    fields.Add("defaultLegsModel", &AssemblerCtrl::defaultLegsModel);
    fields.Add("headPosTrans", &AssemblerCtrl::headPosTrans);
    fields.Add("bodyPosTrans", &AssemblerCtrl::bodyPosTrans);
    fields.Add("leftArmPosTrans", &AssemblerCtrl::leftArmPosTrans);
    fields.Add("rightArmPosTrans", &AssemblerCtrl::rightArmPosTrans);
    fields.Add("leftLegPosTrans", &AssemblerCtrl::leftLegPosTrans);
    fields.Add("rightLegPosTrans", &AssemblerCtrl::rightLegPosTrans);
    fields.Add("legsPosTrans", &AssemblerCtrl::legsPosTrans);
}
REGISTER_COMPONENT(AssemblerCtrl);

void AssemblerCtrl::OnCreate() {
    m_Animator = GetInChildren<ember::Animator>();
    for (const Ref<SkinnedMeshRenderer>& renderer : GetAllInChildren<SkinnedMeshRenderer>())
        std::ranges::copy(renderer->sharedMaterials(), std::back_inserter(selectedMats));
    // A part without an item counts as wearing its bare model, which is how later code tells bare
    // from worn.
    for (const BodyPart bodyPart : kEveryBodyPart)
        curModel(bodyPart) = defaultModel(bodyPart);
}

void AssemblerCtrl::Init(const AssemblerViewdata& data) {
    m_Data = data;
    for (const BodyPart bodyPart : kEveryBodyPart) {
        const Ref<PartObj> bare = defaultModel(bodyPart);
        // The part goes back to bare before SetModel runs. Otherwise CheckResetPart could find the
        // same item id still worn there and take the item off instead of putting it on.
        const Ref<PartObj> worn = std::exchange(curModel(bodyPart), bare);
        if (worn && worn != bare)
            Destroy(worn->object());
        SetActive(bare, true);
        if (const int itemId = m_Data.GetItemId(bodyPart); itemId > 0)
            SetModel(bodyPart, itemId, false);
    }
}

bool AssemblerCtrl::SetModel(BodyPart bodyPart, int itemId, bool anim) {
    // Choosing the item already worn takes it off and returns false. False also stands for an
    // unknown id or a model that does not load, and in those two cases the worn item and the
    // record stay as they were.
    if (CheckResetPart(bodyPart, itemId)) {
        GameDebug::LogError(Format("reset part:{0}  itemId:{1}", kBodyPartNames.at(std::size_t(bodyPart)), itemId));
        return false;
    }
    const ConstPartdata* record = ConstantData::instance().GetPartData(itemId);
    if (!record)
        return false;
    const Ref<PartObj> item = GameResourceManager::LoadPartModel(NameOf(record->name));
    if (!item) {
        GameDebug::LogError(Format("cannot find model pref:{0}", NameOf(record->name)));
        return false;
    }
    UpdateViewData(bodyPart, itemId);

    const std::vector<Ref<Transform>> slots = SlotsFor(*item, bodyPart);
    const Ref<PartObj> part = Hang(item, bodyPart, slots.front(), false);
    // With two slots the right copy is handed to a SyncObject on the first one, which alone stands
    // for the pair in m_CurModels.
    if (slots.size() > 1)
        part->Add<SyncObject>()->Init(part, Hang(item, bodyPart, slots.back(), true));

    const Ref<PartObj> old = std::exchange(curModel(bodyPart), part);
    // OnPutOff has to run before the object is destroyed. A model marked as default is spared,
    // because it is needed again when the item comes off.
    if (old && !old->isDefaultPart) {
        old->OnPutOff();
        Destroy(old->object());
    }
    SetActive(defaultModel(bodyPart), !part->hideDefaultModel);
    part->OnPutOn(this, bodyPart);

    // Init passes false for anim, so dressing a giant from its record starts no show.
    if (anim && RolePerformance::CheckPartFunc(bodyPart, itemId)) {
        DoActionDelay::DelayAction(kShowOffDelay, part->Bind([assembler = Ref(this), part, bodyPart] {
            RolePerformance::ShowOff(*assembler, *part, bodyPart, kShowOffTime);
        }));
    }
    return true;
}

std::vector<Ref<Transform>> AssemblerCtrl::SlotsFor(const PartObj& item, BodyPart bodyPart) const {
    // A skinned body or legs item hangs on the assembler's own transform, not on a slot.
    if (item.skin && (bodyPart == Body || bodyPart == Legs))
        return {transform()};
    // The parentheses select the count-and-value constructor. Without bodyPos the same transform
    // is listed twice, so two copies hang there and only their right flag differs.
    if (bodyPart == Body)
        return std::vector(item.bodyPos ? 1 : 2, bodyPosTrans);
    // A legs item without legsPos gets one copy for each leg; with it, a single copy in the shared
    // slot.
    return GetPartTransWithPart(bodyPart, !item.legsPos);
}

Ref<PartObj> AssemblerCtrl::Hang(Ref<PartObj> item, BodyPart bodyPart, Ref<Transform> slot, bool right) {
    const Ref<PartObj> part = Instantiate(item, *slot);
    part->bodyPart = bodyPart;
    part->Init(bodyPart, *this, right);
    // Reset after Init, so the copy sits exactly on its slot whatever its pose was; the scale is
    // left as it is.
    part->transform().setLocalPosition(Vec3(0));
    part->transform().setLocalRotation({});
    return part;
}

bool AssemblerCtrl::CheckResetPart(BodyPart bodyPart, int itemId) {
    const Ref<PartObj> worn = curModel(bodyPart);
    const Ref<PartObj> bare = defaultModel(bodyPart);
    // Nothing happens unless a bare model exists, something else is worn in its place and the ids
    // match.
    if (!worn || !bare || worn == bare || worn->itemId != itemId)
        return false;
    worn->OnPutOff();
    Destroy(worn->object());
    SetActive(bare, true);
    curModel(bodyPart) = bare;
    // Id 0 records the part as bare, so a later Init from this record puts nothing on it.
    UpdateViewData(bodyPart, 0);
    return true;
}

bool AssemblerCtrl::ResetPart(BodyPart bodyPart) {
    const Ref<PartObj> worn = curModel(bodyPart);
    if (!worn || worn->itemId <= 0)
        return false;
    CheckResetPart(bodyPart, worn->itemId);
    return true;
}

Ref<PartObj> AssemblerCtrl::defaultModel(BodyPart bodyPart) const {
    const std::array models{defaultHeadModel, defaultBodyModel, defaultLeftArmModel, defaultRightArmModel,
                            defaultLegsModel};
    return models.at(std::size_t(bodyPart));
}

std::vector<Ref<Transform>> AssemblerCtrl::GetPartTransWithPart(BodyPart bodyPart, bool sep) const {
    switch (bodyPart) {
    case Head: return {headPosTrans};
    case LeftArm: return {leftArmPosTrans};
    case RightArm: return {rightArmPosTrans};
    case Legs: return sep ? std::vector{leftLegPosTrans, rightLegPosTrans} : std::vector{legsPosTrans};
    case Body: break;
    }
    return {};
}

Ref<Giant> AssemblerCtrl::giant() const {
    return CachedInParents(m_Giant);
}

QTransformAnim& AssemblerCtrl::transformAnim() {
    return LinearAnim(*this, m_TransformAnim);
}

void AssemblerCtrl::setStandPos(float height) {
    m_StandPos = height;
    Transform& parent = *transform().parent();
    // Only the height changes; the parent's x and z are written back as read.
    parent.setLocalPosition({parent.localPosition().x, height, parent.localPosition().z});
}

}  // namespace ember
