#pragma once

#include "shell/profile/GameUser.h"

namespace ember {

struct ConstSkinData;

/// The profile with this game's skins, bolts, melt and nail upgrades.
class MGameUser : public GameUser {
public:
    /// The skin that is worn.
    int curRoleId() const { return m_CurRoleId; }
    int curBoltId() const { return m_CurBoltId; }
    /// What has been bought. The default skin and bolt are owned without being listed.
    const std::vector<int>& skins() const { return m_Skins; }
    const std::vector<int>& bolts() const { return m_Bolts; }
    int melt() const { return m_Melt; }
    int speedLevel() const { return m_SpeedLevel; }
    int boltRadiusLevel() const { return m_BoltRadiusLevel; }
    int boltLengthLevel() const { return m_BoltLengthLevel; }

    std::unique_ptr<LocalUserData> GetLocalUserData() const override;

    bool IsSkinUnlock(int skinId) const;
    /// Bolts open by level.
    bool IsBoltUnlock(int boltId) const;
    /// These two buy. False, and nothing changes, for what is owned, unknown or too dear.
    bool AddSkin(int id);
    bool AddBolt(int id);

    void UpdateCurSkinId(int id) { Update(m_CurRoleId, id); }
    void UpdateCurBoltId(int id) { Update(m_CurBoltId, id); }
    void UpdateMelt(int value) { Update(m_Melt, value); }

    /// Each answers the level afterwards, which is the old one when coins are short. With `ad` a video has paid.
    int UpgradeSpeedLevel(bool ad) { return Upgrade(m_SpeedLevel, ad); }
    int UpgradeBoltRadiusLevel(bool ad) { return Upgrade(m_BoltRadiusLevel, ad); }
    int UpgradeBoltLengthLevel(bool ad) { return Upgrade(m_BoltLengthLevel, ad); }

private:
    void _Init(const LocalUserData& data) override;
    bool Buy(std::vector<int>& owned, int id, int defaultId, const ConstSkinData* item);
    void Update(int& field, int value);
    int Upgrade(int& level, bool ad);

    int m_CurRoleId = 0;
    std::vector<int> m_Skins;
    int m_Melt = 0;
    int m_CurBoltId = 0;
    std::vector<int> m_Bolts;
    int m_SpeedLevel = 0;
    int m_BoltRadiusLevel = 0;
    int m_BoltLengthLevel = 0;
};

}  // namespace ember
