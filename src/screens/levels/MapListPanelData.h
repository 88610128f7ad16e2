#pragma once

#include <optional>
#include <vector>

namespace ember {

struct MapListItemData {
    int level = 0;
    bool active = false;
    int star = 0;
};

struct MapListPanelData {
    std::vector<std::optional<MapListItemData>> itemDatas;  ///< In the order shown.
};

}  // namespace ember
