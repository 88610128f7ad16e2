#pragma once

#include "shell/Game.h"
#include "shell/profile/GameData.h"
#include "shell/profile/LocalUserData.h"

namespace ember {

class MBattleDataConfig;

class MGame : public Game {
public:
    static Ref<MGame> instance() { return Instance().As<MGame>(); }
    /// Null when there is no root.
    static MGameUser* MUser();
    /// The highest level that has been started.
    static int HasPlayedLevel();
    static void setHasPlayedLevel(int level);

    /// The saved profile, or a fresh one. A file that cannot be read in full is kept aside, never overwritten.
    static MLocalUserData LoadLocalUserData();

    GameData* data() const override { return m_Data.get(); }
    /// Any other kind than an MGameData leaves it with none.
    void setData(std::shared_ptr<GameData> data) override { m_Data = std::dynamic_pointer_cast<MGameData>(data); }
    Ref<BattleDataConfig> battleDataConfig() const override;
    Ref<ember::MBattleDataConfig> MBattleDataConfig() const { return m_DataConfig; }

    /// A GameBattleData. It also notes the level as played.
    std::shared_ptr<BattleData> GetBattleData(int level, int mapId) override;

private:
    void PreInit() override;
    void InitAd();
    std::unique_ptr<LocalUserData> GetLocalUserData() const override;
    void _Awake() override;
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<MGameData> m_Data;
    Ref<ember::MBattleDataConfig> m_DataConfig;
};

}  // namespace ember
