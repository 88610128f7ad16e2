#pragma once

#include "platform/scene/SceneObject.h"

/// What a player can see of the widgets, for scripts and tests. It changes nothing.
namespace ember::WidgetProbe {

/// The visible widget of that name, or of a path's end such as "Row2/Claim". Visible is active, on the screen, not
/// scrolled away or scaled to nothing, and with something at or below it that shows or takes touches. Among several,
/// one that a tap would reach comes first, then the one on the topmost canvas, then the first in the tree.
Ref<SceneObject> FindVisible(std::string_view name);
/// The middle of its rectangle, in screen pixels.
Vec2 ScreenCenter(const SceneObject& widget);
/// Whether a tap on its middle lands on it, on something below it, or on the control that it is part of.
/// EventSystem::PressTarget says what else would take it.
bool TakesTap(const SceneObject& widget);
/// The first text at or below it; empty when there is none.
std::string TextOf(const SceneObject& widget);

}  // namespace ember::WidgetProbe
