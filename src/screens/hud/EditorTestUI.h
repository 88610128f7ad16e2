#pragma once

#include "level/battle/IBattleControllerView.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class BattleWidgetInfoController;

/// Stands in for the battle panel while a level is being tried out.
class EditorTestUI : public PanelCommon, public IBattleControllerView {
public:
    Ref<Text> testResultText;

    static void Describe(Fields<EditorTestUI>& fields);

    /// False for a second after a result.
    bool canClick() const { return m_CanClick; }
    virtual void TestShowResult(const BattleResult& result);

    void OnBattleStart() override {}
    Ref<NumInfoUi> AddNumInfo(int, Ref<Transform>, const Vec3&, bool, const Vec3&, bool) override { return {}; }
    void OnBattleEnd(const BattleResult&) override {}

private:
    void OnStart() override;

    void ActiveCanClick() { m_CanClick = true; }

    Ref<BattleWidgetInfoController> m_BattleWidgetInfoController;
    bool m_CanClick = false;
};

}  // namespace ember
