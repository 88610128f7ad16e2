/*
 * Lays a list's items out along x and moves the whole row, so that the current item comes to rest
 * at the list's origin. Items keep their places inside m_Models, and only that parent slides.
 * Index and row position convert into each other through IndexToPosition and PositionToIndex, on
 * which drags, steps and direct jumps all rely. Each change of the current item passes through
 * MakeCurrent, which rescales the items and tells the listener. The base class builds the row and
 * calls in here through its virtual methods.
 */
#include "screens/itemlist/RolesListLineScene.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/CommonFunctions.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kCurrentScale = 1.5f;
constexpr float kOtherScale = 0.9f;
constexpr float kSlideTime = 0.2f;
constexpr float kBounceTime = 0.1f;
constexpr float kSoundInterval = 0.1f;
constexpr float kSoundVolume = 0.4f;

void ScaleItem(ListObj& item, float scale, bool anim) {
    // An earlier scale animation that was still running would go on writing to the transform and
    // fight the new scale.
    item.transformAnim().StopAllAnim();
    if (anim)
        item.transformAnim().ScaleTo(item.transform(), Vec3(scale), kSlideTime);
    else
        item.transform().setLocalScale(Vec3(scale));
}

}  // namespace

void RolesListLineScene::Describe(Fields<RolesListLineScene>& fields) {
    fields.Inherit<RolesListSceneBase>();
    fields.Add("moveSpeed", &RolesListLineScene::moveSpeed);
}
REGISTER_COMPONENT(RolesListLineScene);

void RolesListLineScene::Init(std::vector<ListObjData> rolesArr, int defaultIndex, IndexAction onUpdateIndex,
                              Action onClick, Action onEnd, int numPerPage) {
    // This has to come before the base Init, which calls onEnd before it returns. A callback that
    // reads numInPage() would otherwise get the old value.
    m_NumInPage = numPerPage;
    Init(std::move(rolesArr), defaultIndex, std::move(onUpdateIndex), std::move(onClick), std::move(onEnd));
}

void RolesListLineScene::InitParents(int /*curIndex*/, int rolesCount) {
    CommonFunctions::ClearList(m_Parents);
    const Ref<ListObj> pref = ResourceManager::Load<ListObj>(GameResourceManager::listObj);
    for (int i = 0; i < rolesCount; ++i) {
        ListObj& item = *m_Parents.emplace_back(Instantiate(pref, *m_Models));
        // With an interval of 0.68, item 2 stands at x 1.36 inside m_Models.
        item.startPos = {m_RoleInterval * float(i), 0, 0};
        item.transform().setLocalPosition(item.startPos);
    }
}

float RolesListLineScene::IndexToPosition(int index, int /*rolesCount*/) const {
    // The row moves opposite to the item it brings in, hence the minus. Item places are in the
    // row's own space and the result is in its parent's, hence the row's scale. At scale 1, index
    // 2 gives -1.36.
    return m_Models->localScale().x * -m_RoleInterval * float(index);
}

int RolesListLineScene::PositionToIndex(float posX, bool left) const {
    // Dividing by the position of item 1 turns x into a fractional index. At scale 1, x = -1 gives
    // about 1.47, which becomes 2 with `left` and 1 without. The clamp keeps a row that was pulled
    // past an end on its last or first item, and the outer max gives 0 for an empty row.
    const float place = posX / IndexToPosition(1);
    return std::max(std::min(int(left ? std::ceil(place) : std::floor(place)), count() - 1), 0);
}

Vec3 RolesListLineScene::RowAt(float x) const {
    return {x, m_Models->localPosition().y, m_Models->localPosition().z};
}

void RolesListLineScene::MoveRow(const Vec3& position) {
    // onMove gets the difference from the old position, so it has to be called before the position
    // is overwritten.
    Call(onMove, position - m_Models->localPosition());
    m_Models->setLocalPosition(position);
}

void RolesListLineScene::ShowIndex(int index, int rolesCount, bool anim) {
    const Vec3 target = RowAt(IndexToPosition(index, rolesCount));
    if (anim) {
        // Two slides at once would both set the row's position every frame.
        StopAllRoutines();
        StartRoutine(Slide(target));
    } else {
        m_Models->setLocalPosition(target);
    }
}

Routine RolesListLineScene::Slide(Vec3 target) {
    const Vec3 start = m_Models->localPosition();
    for (float elapsed = 0; elapsed < kSlideTime;) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        // The last step takes the target itself, since elapsed seldom hits kSlideTime exactly and
        // the interpolation would overshoot.
        MoveRow(elapsed < kSlideTime ? Lerp(start, target, elapsed / kSlideTime) : target);
    }
}

void RolesListLineScene::OnProcessCurRole(Ref<ListObj> rc, bool anim) {
    m_CurShowObj = rc;
    ScaleItem(*rc, kCurrentScale, anim);
}

void RolesListLineScene::OnProcessOtherRole(int index, Ref<ListObj> rc, bool anim) {
    if (rc)
        ScaleItem(*rc, kOtherScale, anim);
    else
        GameDebug::LogError(Format("rc == null  index:{0}", index));
}

void RolesListLineScene::MakeCurrent(int index) {
    // The order matters to the listener: when it is called, curRole() and showingObj() already
    // give the new item.
    m_CurIndex = index;
    OnUpdateRoles(index);
    Call(m_OnUpdateIndex, index);
}

void RolesListLineScene::ShowItem(Ref<ListObj> listObj, bool anim) {
    const int index = int(std::ranges::find(m_Parents, listObj) - m_Parents.begin());
    // For an item that is not in the row, find returns the end, whose offset equals count().
    if (index == count()) {
        GameDebug::LogError(Format("items not contains:{0}", TextOf(listObj)));
        return;
    }
    ShowIndex(index, count(), anim);
    PlaySound();
    MakeCurrent(index);
}

void RolesListLineScene::MoveToIndex(int index) {
    transformAnim().MoveTo(m_Models, {IndexToPosition(index), 0, 0}, kSlideTime, {}, true);
    MakeCurrent(index);
}

void RolesListLineScene::MoveBy(int step) {
    const int index = m_CurIndex + step;
    // A step past an end differs from its clamped index. With 5 items and the last one current, a
    // step of 1 gives index 5 and nearest 4: the row runs toward the empty place 5 for
    // kBounceTime, and then MoveToIndex(4) brings it back. The current index stays at 4 meanwhile.
    const int nearest = std::max(std::min(index, count() - 1), 0);
    if (index == nearest) {
        MoveToIndex(index);
        return;
    }
    transformAnim().MoveTo(m_Models, {IndexToPosition(index), 0, 0}, kBounceTime,
                           Bind([this, nearest] { MoveToIndex(nearest); }), true);
}

void RolesListLineScene::ClampPos() {
    const float end = IndexToPosition(count() - 1);
    const float x = m_Models->localPosition().x;
    // The last item's position is normally below leftPos, as the row moves toward smaller x.
    // std::clamp needs its lower bound first, so the two are sorted.
    if (const float inside = std::clamp(x, std::min(leftPos, end), std::max(leftPos, end)); inside != x)
        transformAnim().MoveTo(m_Models, RowAt(inside), kSlideTime, {}, true);
}

void RolesListLineScene::PlaySound() {
    // A fast drag can pass several items within a moment, and this keeps their sounds apart. The
    // field starts at the lowest float, so the first sound gets through.
    if (Time::time() - m_LastPlaySoundTime <= kSoundInterval)
        return;
    m_LastPlaySoundTime = Time::time();
    AudioController::instance().PlayBattleSound(Audio::sound_slide, transform().position(), kSoundVolume);
}

void RolesListLineScene::OnDragBegin(Vec2 mousePosition) {
    m_Dir = Direction::None;
    RolesListSceneBase::OnDragBegin(mousePosition);
}

void RolesListLineScene::_OnDrag(float deltaX, bool /*left*/) {
    if (m_Dir == Direction::None && deltaX != 0)
        m_Dir = deltaX > 0 ? Direction::LargerX : Direction::SmallerX;
    const float x = m_Models->localPosition().x + moveSpeed * deltaX;
    MoveRow(RowAt(x));
    // The neighbour becomes current as soon as the row leaves an item's place. Dragged from 0 to
    // -0.01 at scale 1, the fractional index is about 0.015, which rounds up to 1. Dragged from
    // -0.68 to -0.67, it is about 0.99, which rounds down to 0. The direction is the one the drag
    // began with, even if the finger turns back.
    if (const int index = PositionToIndex(x, m_Dir != Direction::LargerX); index != m_CurIndex) {
        PlaySound();
        MakeCurrent(index);
    }
}

void RolesListLineScene::_OnMovePointerUp(float /*deltaX*/, bool left) {
    MoveToIndex(PositionToIndex(m_Models->localPosition().x, left));
}

}  // namespace ember
