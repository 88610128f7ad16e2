/*
 * Blocks clicks for a moment after a test result: TestShowResult clears the flag that canClick
 * reads, and a delayed call sets it again after kClickBlockTime.
 */
#include "screens/hud/EditorTestUI.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "ui/toast/BattleWidgetInfoController.h"

namespace ember {
namespace {

constexpr float kClickBlockTime = 1;

}  // namespace

void EditorTestUI::Describe(Fields<EditorTestUI>& fields) {
    fields.Inherit<PanelCommon>();
    // Required, because OnStart writes to this text without a check.
    fields.Require("testResultText", &EditorTestUI::testResultText);
    fields.Add("widgetInfoController", &EditorTestUI::m_BattleWidgetInfoController);
}
REGISTER_COMPONENT(EditorTestUI);

void EditorTestUI::OnStart() {
    PanelCommon::OnStart();
    testResultText->setText("");
    CachedInChildren(m_BattleWidgetInfoController);
}

void EditorTestUI::TestShowResult(const BattleResult& /*result*/) {
    m_CanClick = false;
    CallAfter(kClickBlockTime, &EditorTestUI::ActiveCanClick);
}

}  // namespace ember
