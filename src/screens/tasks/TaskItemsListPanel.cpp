/*
 * Makes a row for each task and puts the rows in order of status. Init clears the old rows, builds
 * the new ones and then sorts them by moving them among their siblings. Each activation also
 * starts a short routine that flips a layout setting for some frames.
 */
#include "screens/tasks/TaskItemsListPanel.h"

#include "core/CommonFunctions.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/widgets/LayoutGroup.h"

namespace ember {
namespace {

constexpr int kAdjustFrames = 10;

int StatusOf(const TaskItemData& data) {
    // Tested first, so a task that cannot be claimed shows as such even if it is marked as
    // claimed.
    if (!data.canGet)
        return TaskItem::Status_CannotGet;
    return data.hasGotReward ? TaskItem::Status_HasGot : TaskItem::Status_Get;
}

}  // namespace

void TaskItemsListPanel::Describe(Fields<TaskItemsListPanel>& fields) {
    fields.Require("itemsParent", &TaskItemsListPanel::itemsParent);
    fields.Require("itemPref", &TaskItemsListPanel::itemPref);
}
REGISTER_COMPONENT(TaskItemsListPanel);

void TaskItemsListPanel::Init(TaskItemsListData data, const TaskItem::Callback& onClickGet) {
    m_Data = std::move(data);
    CommonFunctions::ClearList(m_ItemsList);
    for (const TaskItemData& task : m_Data.itemDatas) {
        const Ref<TaskItem> item = Instantiate(itemPref, *itemsParent);
        const int status = StatusOf(task);
        GameDebug::Log(Format("has got:{0}  status:{1}", task.hasGotReward, status));
        item->Init(task.id, task.desc, task.rewardType, task.rewardValue, status, task.curValue, task.needValue,
                   onClickGet);
        item->object().setName(itemPref->object().name() + std::to_string(task.id));
        item->object().SetActive(true);
        m_ItemsList.push_back(item);
    }

    // Each pass sends the rows of one status to the end, so the last pass's rows finish at the
    // bottom. Claimed A, ready B, unfinished C and ready D become B, D, C, A.
    for (const int status : {TaskItem::Status_Get, TaskItem::Status_CannotGet, TaskItem::Status_HasGot}) {
        for (const Ref<TaskItem>& item : m_ItemsList) {
            if (item->status() == status)
                item->transform().setSiblingIndex(Transform::kLastSibling);
        }
    }
}

Routine TaskItemsListPanel::AdjustLayout() {
    const Ref<VerticalLayoutGroup> layout = itemsParent->Get<VerticalLayoutGroup>();
    for (int frame = 0; frame < kAdjustFrames; ++frame) {
        layout->expandChildHeight = !layout->expandChildHeight;
        co_await NextFrame{};
    }
    // Ten flips end where they began, so this settles it as true whatever the start was.
    layout->expandChildHeight = true;
}

}  // namespace ember
