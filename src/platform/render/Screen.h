#pragma once

#include "platform/math/Math.h"

/// The picture's size in pixels, without any bars around it.
namespace ember::Screen {

inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;
/// The shape that the game is laid out for.
inline constexpr float kReferenceAspect = 9.0f / 16;

int width();
int height();
Vec2 size();
/// Width over height.
float aspect();
void SetSize(int width, int height);

}  // namespace ember::Screen
