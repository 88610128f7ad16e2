#pragma once

#include "platform/content/ContentEnum.h"

#include <string>
#include <vector>

namespace ember {

/// The numbers are part of stored keys.
enum class BodyPart { Head, Body, LeftArm, RightArm, Legs };
CONTENT_ENUM(BodyPart, Head, Body, LeftArm, RightArm, Legs);

// clang-format off
/// What a giant can wear. The number is the item's id.
enum class PartObjItem {
    None, Drill, Shower, Hairdryer, Gun, Roller, Fire, Claw, Cannon, Stretch,
    Loong, Excavator, Saw, Guitar, Hydrant, Bike, Pan, Heel, Rope
};
// clang-format on
CONTENT_ENUM(PartObjItem, None, Drill, Shower, Hairdryer, Gun, Roller, Fire, Claw, Cannon, Stretch, Loong, Excavator,
             Saw, Guitar, Hydrant, Bike, Pan, Heel, Rope);

/// "Drill" for Drill; the number for a value with no name.
std::string NameOf(PartObjItem item);

/// A skin or a bolt.
struct ConstSkinData {
    int id = 0;
    int price = 0;
    bool enabled = true;
    int unlockLevel = 0;
};

struct ConstLoginBounsData {
    int day = 0;
    int rewardType = 0;  ///< 0 is coins.
    int rewardValue = 0;
};

struct ConstAchievementData {
    int type = 0;
    int value = 0;  ///< The count to reach.
    std::string descKey;
    int rewardType = 0;  ///< 0 is coins.
    int rewardValue = 0;
};

struct ConstPartdata {
    int itemId = 0;
    PartObjItem name = PartObjItem::None;
    bool enable = true;
    int unlockLv = 0;
    int price = 0;
    int showOrder = 0;
    std::vector<BodyPart> fitParts;

    /// A rewarded video unlocks it.
    bool adUnlock() const { return price > 0; }
};

/// The game's fixed tables. A look-up that finds nothing gives null.
class ConstantData {
public:
    static constexpr int defaultSkin = 1;
    static constexpr int defaultBolt = 1;

    std::vector<ConstSkinData> skins;
    std::vector<ConstSkinData> bolts;
    std::vector<ConstLoginBounsData> loginBouns;
    std::vector<ConstAchievementData> achievementDatas;
    std::vector<ConstPartdata> partDatas;

    static const ConstantData& instance();

    const ConstSkinData* GetSkin(int id) const;
    const ConstSkinData* GetBolt(int id) const;
    const ConstLoginBounsData* GetLoginBouns(int day) const;
    const ConstAchievementData* GetAchievementData(int id) const;
    const ConstPartdata* GetPartData(int itemId) const;
    const ConstPartdata* GetPartData(PartObjItem item) const { return GetPartData(static_cast<int>(item)); }

private:
    ConstantData();
};

}  // namespace ember
