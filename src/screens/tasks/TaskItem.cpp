/*
 * Fills one row of a task list with its text, picture, reward and progress, and shows which of
 * three states it is in. TaskItem hands the reward to RewardItem, which keeps the type and value
 * that the claim handler later reads back through the row. The status set by UpdateStatus also
 * guards the button: OnClickGet passes a press on for Status_Get alone.
 */
#include "screens/tasks/TaskItem.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/tasks/TaskPanelData.h"

namespace ember {

void RewardItem::Describe(Fields<RewardItem>& fields) {
    fields.Require("icon", &RewardItem::icon);
    fields.Require("valueText", &RewardItem::valueText);
    fields.Add("coinSpr", &RewardItem::coinSpr);
    fields.Add("diamondSpr", &RewardItem::diamondSpr);
    fields.Add("skinSpr", &RewardItem::skinSpr);
}
REGISTER_COMPONENT(RewardItem);

// A coin needs just its number, as the template already has the picture. A skin swaps the picture
// and hides the number. Other types are stored and leave the look as it is.
void RewardItem::Init(int rewardType, int value) {
    m_RewardType = rewardType;
    m_Value = value;
    if (rewardType == RewardType::RewardType_Coin) {
        valueText->setText(std::to_string(value));
    } else if (rewardType == RewardType::RewardType_Skin) {
        SetActive(valueText, false);
        icon->setSprite(skinSpr);
    }
}

void TaskItem::Describe(Fields<TaskItem>& fields) {
    fields.Require("content", &TaskItem::content);
    fields.Require("reward", &TaskItem::reward);
    fields.Require("getBtn", &TaskItem::getBtn);
    fields.Require("cannotGetObj", &TaskItem::cannotGetObj);
    fields.Require("hasGotObj", &TaskItem::hasGotObj);
    fields.Require("bgImg", &TaskItem::bgImg);
    fields.Add("getColor", &TaskItem::getColor);
    fields.Add("cannotGetColor", &TaskItem::cannotGetColor);
    fields.Add("hasGotColor", &TaskItem::hasGotColor);
    fields.Add("progressText", &TaskItem::progressText);
    fields.Add("progress", &TaskItem::progress);
    fields.Add("icon", &TaskItem::icon);
    fields.Add("icons", &TaskItem::icons);
    fields.Handler("OnClickGet", &TaskItem::OnClickGet);
}
REGISTER_COMPONENT(TaskItem);

void TaskItem::Init(int id, std::string text, int rewardType, int value, int status, int curValue, int needValue,
                    Callback onClickGet) {
    m_OnClickGet = std::move(onClickGet);
    m_Id = id;
    content->setText(std::move(text));
    // Ids start at 1 and the list at 0, so id 3 takes icons[2].
    if (icon && id >= 1 && id <= std::ssize(icons))
        icon->setSprite(icons[id - 1]);
    reward->Init(rewardType, value);
    UpdateStatus(status);
    // Without a target there is nothing to measure, and the bar and its text are left as the
    // template has them.
    if (needValue <= 0)
        return;
    if (progress) {
        progress->setMaxValue(float(needValue));
        progress->setValue(float(curValue));
    }
    if (progressText)
        progressText->setText(Format("{0}/{1}", curValue, needValue));
}

// An unknown status turns all three objects off and keeps the last colour.
void TaskItem::UpdateStatus(int status) {
    m_Status = status;
    getBtn->SetActive(status == Status_Get);
    cannotGetObj->SetActive(status == Status_CannotGet);
    hasGotObj->SetActive(status == Status_HasGot);
    switch (status) {
    case Status_Get: bgImg->setColor(getColor); break;
    case Status_CannotGet: bgImg->setColor(cannotGetColor); break;
    case Status_HasGot: bgImg->setColor(hasGotColor); break;
    default: break;
    }
}

void TaskItem::OnClickGet() {
    // The row passes itself, so the handler can read its id and reward and then mark it claimed.
    if (m_Status == Status_Get)
        Call(m_OnClickGet, *this);
    else
        GameDebug::LogError("task item cannot get");
}

}  // namespace ember
