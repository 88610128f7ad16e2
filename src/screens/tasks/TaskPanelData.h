#pragma once

#include <string>
#include <vector>

namespace ember {

namespace RewardType {

inline constexpr int RewardType_Coin = 0;
inline constexpr int RewardType_Diamond = 1;
inline constexpr int RewardType_Skin = 2;

}  // namespace RewardType

struct TaskItemData {
    int id = 0;  ///< A login day, or an achievement's type.
    std::string desc;
    int curValue = 0;
    int needValue = 0;    ///< 0 for a row that shows no progress.
    bool canGet = false;  ///< Earned, whether claimed or not.
    bool hasGotReward = false;
    int rewardType = RewardType::RewardType_Coin;
    int rewardValue = 0;
};

struct TaskItemsListData {
    std::vector<TaskItemData> itemDatas;
};

struct TaskPanelData {
    ember::TaskItemsListData loginBounsData;
    ember::TaskItemsListData TaskItemsListData;  ///< The achievements.
};

}  // namespace ember
