#pragma once

#include "screens/hud/BattleInfoUI.h"
#include "ui/toast/BattleWidgetInfoController.h"

namespace ember {

class BattleMainUI;
class QTransformAnim;
class RoleEntity;

/// Makes the battle panel's floating numbers.
class BattleUIWidgetInfoController : public BattleWidgetInfoController {
public:
    Ref<Transform> numInfoParent;
    Ref<NumInfoUi> numInfoUiPref;

    static void Describe(Fields<BattleUIWidgetInfoController>& fields);

    QTransformAnim& transformAnim();
    Ref<BattleMainUI> battleUI() const;

    /// Empty when there is no template.
    Ref<NumInfoUi> AddNumInfo(int showNum, Ref<Transform> refer, const Vec3& offset, bool moveUp,
                              const Vec3& moveTargetUVPos, bool follow, WorldToUIPosFunc worldToUIPosFunc);

protected:
    void OnStart() override;

private:
    Ref<QTransformAnim> m_TransformAnim;
};

/// Also keeps one label for each character that has asked for one.
class MBattleUIWidgetInfoCtrl : public BattleUIWidgetInfoController {
public:
    Ref<Transform> playerInfoParent;
    Ref<PlayerInfo> playerUiPref;

    static void Describe(Fields<MBattleUIWidgetInfoCtrl>& fields);

    Ref<PlayerInfo> ShowPlayerInfo(RoleEntity& role, float healthValue, WorldToUIPosFunc worldToUIPosFunc,
                                   const Vec3& offset);
    void HidePlayerInfo(RoleEntity& role);

private:
    void OnStart() override;
};

}  // namespace ember
