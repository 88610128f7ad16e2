#pragma once

#include "levelend/giant/AssemblerData.h"
#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

#include <array>

namespace ember {

class Animator;
class Giant;
class Material;
class PartObj;
class QTransformAnim;

/// Hangs items on the body parts of a giant's model, in place of its bare head, arms, body or legs.
class AssemblerCtrl : public Component {
public:
    static constexpr int kBodyParts = 5;

    Ref<PartObj> defaultHeadModel;
    Ref<PartObj> defaultLeftArmModel;
    Ref<PartObj> defaultRightArmModel;
    Ref<PartObj> defaultBodyModel;
    Ref<PartObj> defaultLegsModel;
    Ref<SceneObject> upperLefsModel;

    Ref<Transform> headPosTrans;
    Ref<Transform> bodyPosTrans;
    Ref<Transform> leftArmPosTrans;
    Ref<Transform> rightArmPosTrans;
    Ref<Transform> leftLegPosTrans;
    Ref<Transform> rightLegPosTrans;
    Ref<Transform> legsPosTrans;
    Ref<Transform> leftFootPos;
    Ref<Transform> rightFootPos;

    std::vector<Asset<Material>> selectedMats;
    bool canInteractBody = false;

    static void Describe(Fields<AssemblerCtrl>& fields);

    /// Takes everything off, and puts on what the record names.
    void Init(const AssemblerViewdata& data);
    /// Puts an item on, or takes it off when it is there already. True when it was put on.
    bool SetModel(BodyPart bodyPart, int itemId, bool anim);
    /// Takes the item off when it is the one worn there, and a bare model can take its place.
    bool CheckResetPart(BodyPart bodyPart, int itemId);
    bool ResetPart(BodyPart bodyPart);

    const AssemblerViewdata& data() const { return m_Data; }
    void UpdateViewData(BodyPart bodyPart, int item) { m_Data.SetItemId(bodyPart, item); }
    int GetItemWithBodyPart(BodyPart bodyPart) const { return m_Data.GetItemId(bodyPart); }
    /// The item's model, or the bare one.
    Ref<PartObj> GetItemModelWithBodyPart(BodyPart bodyPart) const { return m_CurModels.at(std::size_t(bodyPart)); }
    /// The slots of a body part: one for each leg with `sep`, and none for the body.
    std::vector<Ref<Transform>> GetPartTransWithPart(BodyPart bodyPart, bool sep) const;

    Ref<PartObj> curHeadModel() const { return GetItemModelWithBodyPart(BodyPart::Head); }
    Ref<PartObj> curBodyModel() const { return GetItemModelWithBodyPart(BodyPart::Body); }
    Ref<PartObj> curLeftArmModel() const { return GetItemModelWithBodyPart(BodyPart::LeftArm); }
    Ref<PartObj> curRightArmModel() const { return GetItemModelWithBodyPart(BodyPart::RightArm); }
    Ref<PartObj> curLegsModel() const { return GetItemModelWithBodyPart(BodyPart::Legs); }
    void setCurHeadModel(Ref<PartObj> model) { curModel(BodyPart::Head) = model; }
    void setCurBodyModel(Ref<PartObj> model) { curModel(BodyPart::Body) = model; }
    void setCurLeftArmModel(Ref<PartObj> model) { curModel(BodyPart::LeftArm) = model; }
    void setCurRightArmModel(Ref<PartObj> model) { curModel(BodyPart::RightArm) = model; }
    void setCurLegsModel(Ref<PartObj> model) { curModel(BodyPart::Legs) = model; }

    Ref<ember::Animator> Animator() const { return m_Animator; }
    Ref<Giant> giant() const;
    /// Its curve is linear.
    QTransformAnim& transformAnim();
    float standPos() const { return m_StandPos; }
    /// Also lifts the parent to that local height.
    void setStandPos(float height);

    /// A giant cannot be selected, so these change nothing.
    void SetSelectedFalse() {}
    void SetSelectedMats(bool /*selected*/) {}

private:
    void OnCreate() override;

    Ref<PartObj>& curModel(BodyPart bodyPart) { return m_CurModels.at(std::size_t(bodyPart)); }
    Ref<PartObj> defaultModel(BodyPart bodyPart) const;
    /// Where each copy of an item hangs: two slots ask for a mirrored pair.
    std::vector<Ref<Transform>> SlotsFor(const PartObj& item, BodyPart bodyPart) const;
    Ref<PartObj> Hang(Ref<PartObj> item, BodyPart bodyPart, Ref<Transform> slot, bool right);

    std::array<Ref<PartObj>, kBodyParts> m_CurModels;
    AssemblerViewdata m_Data;
    Ref<ember::Animator> m_Animator;
    float m_StandPos = 0;
    Ref<QTransformAnim> m_TransformAnim;
    mutable Ref<Giant> m_Giant;
};

}  // namespace ember
