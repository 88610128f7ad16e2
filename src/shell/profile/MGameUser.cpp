/*
 * Adds skins, bolts and upgrades to the profile and takes coins for them. Buy and Upgrade charge
 * with saving turned off, change their own field and then save once, so that payment and goods
 * reach the file together.
 */
#include "shell/profile/MGameUser.h"

#include "core/GameDebug.h"
#include "platform/content/TypeInfo.h"
#include "shell/ConstantData.h"
#include "shell/profile/LocalUserData.h"

namespace ember {

void MGameUser::_Init(const LocalUserData& data) {
    const auto* saved = dynamic_cast<const MLocalUserData*>(&data);
    // A plain LocalUserData has none of these fields, so they keep their present values.
    if (!saved) {
        GameDebug::LogError("dguLocalUserData == null  " + TypeName(typeid(data)));
        return;
    }
    const ConstantData& tables = ConstantData::instance();
    m_Melt = saved->melt;
    // An id that the tables don't know falls back to the default skin; the bolt below is treated
    // alike.
    m_CurRoleId = tables.GetSkin(saved->curRoleId) ? saved->curRoleId : ConstantData::defaultSkin;
    GameDebug::Log(Format("cur Role Id:{0}", m_CurRoleId));
    m_Skins = saved->skins.value_or(std::vector<int>{});
    m_CurBoltId = tables.GetBolt(saved->curBoltId) ? saved->curBoltId : ConstantData::defaultBolt;
    m_Bolts = saved->bolts.value_or(std::vector<int>{});
    m_SpeedLevel = saved->speedLevel;
    m_BoltRadiusLevel = saved->boltRadiusLevel;
    m_BoltLengthLevel = saved->boltLengthLevel;
}

std::unique_ptr<LocalUserData> MGameUser::GetLocalUserData() const {
    return std::make_unique<MLocalUserData>(MLocalUserData::User2Data(*this));
}

bool MGameUser::IsSkinUnlock(int skinId) const {
    return skinId == ConstantData::defaultSkin || std::ranges::count(m_Skins, skinId) > 0;
}

bool MGameUser::IsBoltUnlock(int boltId) const {
    const ConstSkinData* bolt = ConstantData::instance().GetBolt(boltId);
    return bolt && level() >= bolt->unlockLevel;
}

bool MGameUser::AddSkin(int id) {
    return Buy(m_Skins, id, ConstantData::defaultSkin, ConstantData::instance().GetSkin(id));
}

bool MGameUser::AddBolt(int id) {
    return Buy(m_Bolts, id, ConstantData::defaultBolt, ConstantData::instance().GetBolt(id));
}

bool MGameUser::Buy(std::vector<int>& owned, int id, int defaultId, const ConstSkinData* item) {
    // The default item is never listed in owned, so it needs its own test.
    if (id == defaultId || std::ranges::count(owned, id) > 0) {
        GameDebug::LogError(Format("already owned, id:{0}", id));
        return false;
    }
    if (!item)
        return false;
    if (coin() < float(item->price)) {
        GameDebug::LogError("coin not enough");
        return false;
    }
    // Raises the coin event before the id is added, so a listener still finds the item missing
    // from the list.
    ReduceCoin(item->price, false);
    owned.push_back(id);
    UpdateLocalData();
    return true;
}

void MGameUser::Update(int& field, int value) {
    // The exchange returns the old value, so setting the same value again writes no file.
    if (std::exchange(field, value) != value)
        UpdateLocalData();
}

int MGameUser::Upgrade(int& level, bool ad) {
    // The price is that of the level to be reached: from level 0 it is 200, and 150 coins leave
    // the level at 0.
    const int price = MLocalUserData::GetUpgradePrice(level + 1);
    if (!ad && coin() < float(price))
        return level;
    ++level;
    if (!ad)
        ReduceCoin(price, false);
    UpdateLocalData();
    return level;
}

}  // namespace ember
