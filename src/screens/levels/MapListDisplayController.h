#pragma once

#include "screens/levels/MapListPanel.h"
#include "ui/navigation/ViewController.h"

namespace ember {

/// The list of levels, laid over the home screen. Play goes on from the one that is chosen.
class MapListDisplayController : public ViewController, public IMapListPanel {
public:
    static constexpr char LastRequestMapListTimeKey[] = "LastRequestMapListTimeKey";

    Ref<MapListPanel> panel;
    Ref<MapListItem> curSelectedItem;

    /// 0 when what is stored is no number.
    static double lastRequestMapListTime();
    static void setLastRequestMapListTime(double time);

    const std::optional<MapListPanelData>& data() const { return m_Data; }
    void Init(std::optional<MapListPanelData> data);

    void WillLoadView() override;
    void DidLoadView() override;
    void WillHideView() override;
    void OnViewDelete() override;

    void OnSelectItem(MapListItem& item) override;
    void OnClickGoBack() override;

private:
    std::optional<MapListPanelData> m_Data;
};

/// The list that goes back to this game's home screen.
class MMapListViewController : public MapListDisplayController {
public:
    void OnClickGoBack() override;
};

}  // namespace ember
