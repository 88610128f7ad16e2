#pragma once

#include "levelend/MeltItem.h"

namespace ember {

class ColliderTrigger;
class Player;
class Renderer;
class SkinnedMeshRenderer;

/// The root of a bolt model: what the track recognises as the nail. Its one trigger collider is a direct child.
class NailCol : public MeltItem {
public:
    bool dead = false;
    bool bended = false;  ///< A bent nail cannot vault.
    Ref<SceneObject> smokeFX;
    Ref<Transform> hitPos;
    Ref<Transform> nailTopPos;             ///< The tip.
    Ref<ColliderTrigger> colliderTrigger;  ///< The first among the children when unset.
    std::vector<Ref<Renderer>> nailRenderers;
    Ref<SceneObject> csgCol;  ///< The shape it melts out of a wall; active only during the cut.

    static void Describe(Fields<NailCol>& fields);

    Ref<Player> player() const { return m_Player; }
    /// Drops the nail, and kills a player that still lives with this reason.
    void Die(std::string_view reason);
    void Bend();
    void ShowSmokeFX();
    void HideSmokeFX();
    /// Settles a meeting with a runner enemy.
    void DoOnTriggerEnter(ColliderTrigger& trigger, Collider& other);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine IEBend(Ref<SkinnedMeshRenderer> mesh);

    Ref<Player> m_Player;
};

}  // namespace ember
