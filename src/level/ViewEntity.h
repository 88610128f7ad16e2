#pragma once

#include "platform/scene/Component.h"

namespace ember {

class LevelEndCtrl;
class MBattleController;

/// A level object that knows the controller it stands under.
class ViewEntity : public Component {
public:
    /// Empty outside a level.
    Ref<MBattleController> mBattleController() const;

private:
    mutable Ref<MBattleController> m_BattleContorller;
};

/// An object of the level-end area that knows the area's controller.
class LevelEndViewEntity : public Component {
public:
    /// Empty outside the area.
    Ref<LevelEndCtrl> mLevelEndCtrl() const;

private:
    mutable Ref<LevelEndCtrl> m_LevelEndCtrl;
};

}  // namespace ember
