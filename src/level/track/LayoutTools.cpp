/*
 * Helps to place objects in maps. PosArranger moves the level end and spreads the track's objects
 * by the resulting ratio, and SetPostion copies poses or mirrors children; both work only when
 * their handlers are called. The other components act by themselves, at the start or in each
 * frame.
 */
#include "level/track/LayoutTools.h"

#include "level/enemies/NormalEnemy.h"
#include "level/obstacles/BlockEntity.h"
#include "level/obstacles/DiggerBlock.h"
#include "level/obstacles/Gear.h"
#include "level/obstacles/MeltShapeCtrl.h"
#include "level/obstacles/StayTrigger.h"
#include "level/track/Food.h"
#include "level/track/Gate.h"
#include "level/track/TemperatureItem.h"
#include "levelend/battle/BlockEntity2.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/content/Fields.h"
#include "shell/Game.h"
#include "ui/tween/SelfRotate.h"

namespace ember {
namespace {

constexpr float kStretch = 1.8f;

template <class... Kinds>
bool IsAnyOf(const Component& component) {
    // A fold over ||, which stops at the first cast that succeeds. Subclasses of the listed kinds
    // match too.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

bool IsSpreadOut(const Component& item) {
    // A Fire below a SelfRotate keeps its local offset, so it is not pulled away from the thing
    // that turns it.
    if (IsAnyOf<Fire>(item))
        return !item.GetInParents<SelfRotate>();
    return IsAnyOf<GatesParent, DiggerBlock, Food, IceItem, TemperatureItem, CandleItem, BlockEntity2, BlockEntity,
                   WaterItem, NormalEnemy, GearItem, MeltShapeCtrl>(item);
}

void ScalePosition(Transform& item, const Vec3& factors) {
    item.setLocalPosition(item.localPosition() * factors);
}

}  // namespace

REGISTER_COMPONENT(PosArranger);
REGISTER_COMPONENT(EditorTestObjs);
REGISTER_COMPONENT(Track);

void PosArranger::Describe(Fields<PosArranger>& fields) {
    fields.Handler("DoArrange", &PosArranger::DoArrange);
}

// Works from the current positions, so each further call stretches the map again.
void PosArranger::DoArrange() {
    LevelEndCtrl& levelEnd = *GetInChildren<LevelEndCtrl>();
    // Has to be read before the level end moves, and must not be 0, because it is the divisor
    // below.
    const float oldLength = levelEnd.playerBeginPos->position().z;
    ScalePosition(levelEnd.transform(), {1, 1, kStretch});
    // Usually not kStretch itself, because the begin point has its own offset. With an unscaled
    // parent at the origin, a level end at 100 and the begin point 10 beyond it, z goes from 110
    // to 190, a ratio of about 1.73.
    const float stretch = levelEnd.playerBeginPos->position().z / oldLength;
    for (const Ref<Component>& item : GetAllInChildren<Component>()) {
        if (IsSpreadOut(*item))
            ScalePosition(item->transform(), {1, 1, stretch});
    }
}

void SetPostion::Describe(Fields<SetPostion>& fields) {
    fields.Add("source", &SetPostion::source);
    fields.Add("target", &SetPostion::target);
    fields.Handler("SetPosTo", &SetPostion::SetPosTo);
    fields.Handler("RevertX", &SetPostion::RevertX);
}
REGISTER_COMPONENT(SetPostion);

void SetPostion::SetPosTo() {
    if (source.size() != target.size())
        return;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Position and rotation are copied in world space but the scale is local, so sizes can
        // differ under differently scaled parents.
        target[i]->setPosition(source[i]->position());
        target[i]->setRotation(source[i]->rotation());
        target[i]->setLocalScale(source[i]->localScale());
    }
}

// Negates only the local x of each position; rotations and shapes stay as they are. A second call
// restores the layout.
void SetPostion::RevertX() {
    for (const Ref<Transform>& child : transform().children())
        ScalePosition(*child, {-1, 1, 1});
}

void StayRotation::Describe(Fields<StayRotation>& fields) {
    fields.Add("rotation", &StayRotation::rotation);
}
REGISTER_COMPONENT(StayRotation);

void EditorTestObjs::OnStart() {
    // A Game instance means that the map is running inside the game.
    if (Game::Instance())
        Destroy(object());
}

}  // namespace ember
