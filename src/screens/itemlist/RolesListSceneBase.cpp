/*
 * Builds a row of items from data and turns pointer events into taps, drags and releases. Init
 * stores the data and callbacks and starts PlayInit, which has the subclass create blank items,
 * fills them, and sets the scale of each. For input, OnPointerDownBegin resets the measurements,
 * OnPointerDown and OnDrag add to them, and OnPointerUp judges by them what the touch was. Layout
 * and movement are left to the virtual methods.
 */
#include "screens/itemlist/RolesListSceneBase.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

/// A press that is shorter is a tap.
constexpr float kTapTime = 0.3f;
/// What a drag counts as having lasted, so that it is never a tap.
constexpr float kDragTime = 1;

}  // namespace

void RolesListSceneBase::Describe(Fields<RolesListSceneBase>& fields) {
    fields.Require("models", &RolesListSceneBase::m_Models);
}

void RolesListSceneBase::OnRemove() {
    // Callbacks may hold on to what they captured, so they are dropped when the component goes.
    m_OnUpdateIndex = {};
    m_OnClick = {};
}

Ref<ListObj> RolesListSceneBase::curRole() const {
    return m_CurIndex >= 0 && m_CurIndex < count() ? m_Parents[m_CurIndex] : Ref<ListObj>();
}

void RolesListSceneBase::Init(std::vector<ListObjData> rolesArr, int defaultIndex, IndexAction onUpdateIndex,
                              Action onClick, Action onEnd) {
    dataArr = std::move(rolesArr);
    m_OnUpdateIndex = std::move(onUpdateIndex);
    m_OnClick = std::move(onClick);
    m_CurIndex = defaultIndex;
    StopRoutine(InitCoroutine);
    // The routine takes its own copy of the data, so a change to dataArr cannot disturb the
    // filling.
    InitCoroutine = StartRoutine(PlayInit(dataArr, defaultIndex, std::move(onEnd)));
}

Routine RolesListSceneBase::PlayInit(std::vector<ListObjData> rolesArr, int curIndex, Action onEnd) {
    PrePlayInit();
    const int rolesCount = int(rolesArr.size());
    // An empty list also ends up here with index 0, since 0 >= 0, and is logged.
    if (curIndex >= rolesCount) {
        GameDebug::LogError(Format("curIndex:{0}  rolesArr.Length:{1}", curIndex, rolesCount));
        curIndex = 0;
    }
    InitParents(curIndex, rolesCount);
    InitShowIndex(curIndex);
    for (int i = 0; i < rolesCount; ++i) {
        // With fewer items than data the routine stops here, and then neither ProcessRoles nor
        // onEnd runs.
        if (i >= count())
            co_return;
        if (m_Parents[i])
            m_Parents[i]->Init(rolesArr[i]);
    }
    ProcessRoles(curIndex, false);
    Call(onEnd);
    co_await NextFrame{};
}

void RolesListSceneBase::InitShowIndex(int index) {
    m_CurIndex = index;
    ShowIndex(index, count(), false);
}

void RolesListSceneBase::ProcessRoles(int index, bool anim) {
    for (int i = 0; i < count(); ++i) {
        if (!m_Parents[i])
            continue;
        if (i == index)
            OnProcessCurRole(m_Parents[i], anim);
        else
            OnProcessOtherRole(index, m_Parents[i], anim);
    }
}

void RolesListSceneBase::OnPointerDownBegin(Vec2 pos) {
    touchTimer = 0;
    lastMousePos = Vec3(pos, 0);
    touchMoveAmount = 0;
    _OnPointerDownBegin(pos);
}

void RolesListSceneBase::OnDrag(Vec2 pos) {
    // OnPointerUp compares this timer with kTapTime. A drag sets it to 1, above the limit of 0.3,
    // so even a quick swipe does not click.
    touchTimer = kDragTime;
    if (m_Models) {
        const float deltaX = pos.x - lastMousePos.x;
        touchMoveAmount += deltaX;
        // A frame without sideways movement keeps the last direction, which is still needed when
        // the finger lifts.
        if (deltaX != 0)
            movingLeft = deltaX > 0;
        _OnDrag(deltaX, movingLeft);
    }
    lastMousePos = Vec3(pos, 0);
}

void RolesListSceneBase::OnPointerUp(Vec2 pos) {
    m_PointerId = NoPointerId;
    if (touchTimer < kTapTime) {
        _OnClick(pos);
        Call(m_OnClick);
    }
    if (touchMoveAmount != 0)
        _OnMovePointerUp(lastMousePos.x - pos.x, movingLeft);
}

}  // namespace ember
