#pragma once

#include "level/ViewEntity.h"

namespace ember {

class ColliderTrigger;
class Giant;
class GiantPartWidget;
class GiantSwitch;
class Player;

/// Where a giant is filled, dressed and mounted. Its own trigger takes back a ridden giant that returns.
class GiantBase : public LevelEndViewEntity {
public:
    Ref<Transform> giantPos;
    Ref<GiantSwitch> giantSwitch;  ///< The one among the children when unset.
    Ref<Transform> playerLandPos;
    Ref<ColliderTrigger> exitTrigger;  ///< A giant must not reach it while it still touches the base.
    std::vector<Ref<Giant>> giantPrefs;
    std::vector<Ref<GiantPartWidget>> partWidgets;  ///< The first pad of each chain.

    static void Describe(Fields<GiantBase>& fields);

    Ref<Giant> giant() const { return m_CurGiant; }
    /// Makes the giant whose turn it is, as the preferences have it.
    void Init();
    void OnSizeInfoTrigger(Collider& obj);
    void OnGiantDie();

private:
    void OnCreate() override;
    void OnTouchBegin(Collider& other) override;
    void OnRemove() override;
    void GrowGiant(Ref<Player> player);
    void OnGiantFilled(Player& player);

    Ref<Giant> m_CurGiant;
    float m_LastTriggerPlayerTime = 0;
    std::string m_SizeKey;
    int m_MeltInFlight = 0;  ///< Taken from the player, and not yet in the giant.
};

}  // namespace ember
