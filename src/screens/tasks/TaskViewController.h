#pragma once

#include "screens/tasks/TaskPanelData.h"
#include "ui/navigation/ViewController.h"
#include "ui/panel/ViewPath.h"

namespace ember {

class TaskPanel;

/// The tasks, laid over the home screen. They need the game's root, whose profile they pay into.
class TaskViewController : public ViewController {
public:
    std::string uiPrefabPath = ViewPath::taskPanel;

    /// Whether a reward waits. When one does, the panel will open on its tab.
    static bool SomeItemCanGet();
    static TaskPanelData LoadTaskPanelData();

    void WillLoadView() override;
    void DidLoadView() override;
    void WillHideView() override;
    void OnViewDelete() override;

private:
    Ref<TaskPanel> m_Panel;
    TaskPanelData m_Data;
};

}  // namespace ember
