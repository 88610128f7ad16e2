#pragma once

#include "screens/tasks/TaskItem.h"
#include "screens/tasks/TaskPanelData.h"

namespace ember {

/// One tab's rows: what can be claimed first, then what is still to earn, then what has been claimed.
class TaskItemsListPanel : public Component {
public:
    Ref<Transform> itemsParent;  ///< Has a VerticalLayoutGroup.
    Ref<TaskItem> itemPref;

    static void Describe(Fields<TaskItemsListPanel>& fields);

    void Init(TaskItemsListData data, const TaskItem::Callback& onClickGet);

private:
    void OnCreate() override { SetActive(itemPref, false); }
    void OnActivate() override { StartRoutine(AdjustLayout()); }

    /// Shakes the layout for some frames, while the rows take their sizes.
    Routine AdjustLayout();

    std::vector<Ref<TaskItem>> m_ItemsList;
    TaskItemsListData m_Data;
};

}  // namespace ember
