/*
 * Makes the labels that float over the battle: numbers, and in the derived class one label per
 * character. Both work from a template that OnStart switches off, and each label made from it is
 * switched on before its Init. A number is a fresh copy on every call, while a character's label
 * is filed under a key, so that a later hide can find what an earlier show made.
 */
#include "screens/hud/BattleUIWidgetInfoController.h"

#include "core/CommonFunctions.h"
#include "level/roles/RoleEntity.h"
#include "platform/content/Fields.h"
#include "screens/hud/BattleMainUI.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kNumberGrowTime = 0.3f;

// Equal addresses give equal hashes, so ShowPlayerInfo and HidePlayerInfo get the same key for the
// same role. The key stands for the object's address, and means nothing once the role is gone.
std::string KeyOf(const RoleEntity& role) {
    return std::to_string(std::hash<const RoleEntity*>()(&role));
}

}  // namespace

void BattleUIWidgetInfoController::Describe(Fields<BattleUIWidgetInfoController>& fields) {
    fields.Add("numInfoParent", &BattleUIWidgetInfoController::numInfoParent);
    fields.Add("numInfoUiPref", &BattleUIWidgetInfoController::numInfoUiPref);
}
REGISTER_COMPONENT(BattleUIWidgetInfoController);

void BattleUIWidgetInfoController::OnStart() {
    SetActive(numInfoUiPref, false);
}

QTransformAnim& BattleUIWidgetInfoController::transformAnim() {
    return AddOnce(m_TransformAnim);
}

Ref<BattleMainUI> BattleUIWidgetInfoController::battleUI() const {
    return destroyed() ? nullptr : GetInParents<BattleMainUI>();
}

Ref<NumInfoUi> BattleUIWidgetInfoController::AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset,
                                                        bool moveUp, const Vec3& moveTargetUVPos, bool follow,
                                                        WorldToUIPosFunc worldToUIPosFunc) {
    if (destroyed() || !numInfoUiPref)
        return {};
    const Ref<NumInfoUi> number = Instantiate(numInfoUiPref, Placement{numInfoParent});
    SetActive(number, true);
    number->Init(showNum, refer, std::move(worldToUIPosFunc), offset, moveUp, moveTargetUVPos, follow);
    // The number starts at scale zero, so it is not seen at full size before the tween brings it
    // to one.
    number->transform().setLocalScale(Vec3(0));
    transformAnim().ScaleTo(number->transform(), Vec3(1), kNumberGrowTime);
    return number;
}

void MBattleUIWidgetInfoCtrl::Describe(Fields<MBattleUIWidgetInfoCtrl>& fields) {
    fields.Inherit<BattleUIWidgetInfoController>();
    fields.Add("playerInfoParent", &MBattleUIWidgetInfoCtrl::playerInfoParent);
    // Required, because ShowPlayerInfo uses the template without a check, whereas AddNumInfo
    // returns empty when its own is not set.
    fields.Require("playerUiPref", &MBattleUIWidgetInfoCtrl::playerUiPref);
}
REGISTER_COMPONENT(MBattleUIWidgetInfoCtrl);

void MBattleUIWidgetInfoCtrl::OnStart() {
    BattleUIWidgetInfoController::OnStart();
    SetActive(playerUiPref, false);
}

Ref<PlayerInfo> MBattleUIWidgetInfoCtrl::ShowPlayerInfo(RoleEntity& role, float healthValue,
                                                        WorldToUIPosFunc worldToUIPosFunc, const Vec3& offset) {
    // The lambda holds the arguments by reference, so it may run only during this call. It ignores
    // whether the label is new, and so refreshes the health and offset either way.
    const auto init = [&](bool /*isNew*/, PlayerInfo& info) {
        info.object().SetActive(true);
        info.Init(CommonFunctions::FloatRound(healthValue, 10), role.transform(), worldToUIPosFunc, offset);
    };
    return ShowObject<PlayerInfo>(KeyOf(role), init, playerUiPref->object(), playerInfoParent);
}

void MBattleUIWidgetInfoCtrl::HidePlayerInfo(RoleEntity& role) {
    HideObject<PlayerInfo>(KeyOf(role));
}

}  // namespace ember
