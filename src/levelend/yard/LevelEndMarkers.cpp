/*
 * Registers the small components of the level-end scene and looks up the player for the two that
 * keep one.
 */
#include "levelend/yard/LevelEndMarkers.h"

#include "level/player/Player.h"
#include "platform/content/Fields.h"

namespace ember {

void ClimbEntity::Describe(Fields<ClimbEntity>& fields) {
    // The only field of these types that is described to content.
    fields.Add("top", &ClimbEntity::top);
}

void ArcadeScene::OnCreate() {
    m_Player = GetInParents<Player>();
}

void AnimActionEvent::OnStart() {
    m_Player = GetInParents<Player>();
}

REGISTER_COMPONENT(ClimbEntity);
REGISTER_COMPONENT(LevelEndSteps);
REGISTER_COMPONENT(Wall);
REGISTER_COMPONENT(DisactiveObj);
REGISTER_COMPONENT(ArcadeScene);
REGISTER_COMPONENT(AnimActionEvent);

}  // namespace ember
