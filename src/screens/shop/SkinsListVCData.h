#pragma once

#include <vector>

namespace ember {

/// A skin or a bolt, as the shop shows it.
struct SkinVCData {
    int Id = 0;
    bool unlock = false;  ///< The player may wear it.
    int price = 0;
    bool canUnlock = false;  ///< The player has reached its level.
};

struct SkinsListVCData {
    std::vector<SkinVCData> skins;
    std::vector<SkinVCData> bolts;
    int defaultSkin = 0;  ///< Selected when the shop opens.
    int defaultBolt = 0;
};

}  // namespace ember
