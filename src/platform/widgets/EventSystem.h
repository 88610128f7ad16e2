#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

/// While one of these runs, touches become pointer events. A second one changes nothing.
class EventSystem final : public Component {
public:
    /// Empty while none runs.
    static Ref<EventSystem> current();

    /// The objects whose graphics take a touch at that screen position, the topmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPosition);
    /// Whether any does under that finger; pointer 0 is also the mouse when it is not down.
    static bool IsPointerOverUI(int pointerId = 0);
    /// The object that would hear a press there; failing that, the one whose graphic swallows it.
    static Ref<SceneObject> PressTarget(Vec2 screenPosition);

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ember
