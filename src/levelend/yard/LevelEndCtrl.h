#pragma once

#include "level/ViewEntity.h"

namespace ember {

class BattleDoor;
class GameUI;
class Player;
class QTransformAnim;
class Round;
class Smelter;

/// The root of the level-end area. It keeps the area dormant until the player arrives, and turns the clear of the last
/// round into the level's win. What outlasts a visit is in the preferences.
class LevelEndCtrl : public ViewEntity {
public:
    static constexpr char KeyGiantIndex[] = "KeyGiantIndex";
    static constexpr char KeyBattleFieldIndex[] = "KeyBattleFieldIndex";
    /// The arriving player is walked to playerBeginPos, and keeps the nail until a smelter takes it.
    static constexpr bool movePlayer = true;

    int maxRound = 1;                ///< The id of the round whose clear wins.
    std::vector<Ref<Round>> rounds;  ///< All among the children when empty.
    Ref<SceneObject> airBlock;       ///< Closes the way back.
    Ref<BattleDoor> battleDoor;      ///< Its parent is hidden once it has opened.
    Ref<SceneObject> battleGo;       ///< Holds the battlefields; hidden until the door opens.
    Ref<Transform> playerBeginPos;
    std::vector<Ref<SceneObject>> battleFields;
    Ref<Transform> ladderSteps;  ///< Sinks away when the player has chosen the yard.
    Ref<SceneObject> victoryFx;  ///< A template.

    static void Describe(Fields<LevelEndCtrl>& fields);

    /// These two count won battles. Their readers wrap them.
    static int giantIndex();
    static void setGiantIndex(int index);
    static int battleFieldIndex();
    static void setBattleFieldIndex(int index);
    /// Into 0 to count - 1, also from below.
    static int WrapIndex(int index, std::size_t count);

    int level() const;
    Ref<Player> me() const;
    Ref<GameUI> gameUI() const { return m_GameUI; }
    const std::vector<Ref<Smelter>>& smelters() const { return m_Smelters; }
    /// Its curve is linear.
    QTransformAnim& transformAnim();

    void OnPlayerAchieved();
    void OnBattleDoorOpen();
    void OnRoundClear(Round& round);
    void OnGameEnd();
    /// Nothing in the area depends on a smelter's fill.
    void OnSmelterUpdateValue(Smelter& /*smelter*/) {}

    /// Forgets all giants and all uncollected gold.
    void ClearData();
    /// Forgets a giant's size, what it wears, and what was paid for that.
    static void ClearGiantData(int giantId);

private:
    void OnCreate() override;
    void OnStart() override;

    void Celebrate();

    Ref<GameUI> m_GameUI;
    std::vector<Ref<Smelter>> m_Smelters;
    Ref<QTransformAnim> m_TransformAnim;
    bool m_BattleWon = false;
};

}  // namespace ember
