#pragma once

#include "platform/math/Math.h"

/// The picture's size in pixels, without any bars around it: 540 x 960 until it is set.
namespace ember::Screen {

int width();
int height();
Vec2 size();
/// Width over height.
float aspect();
void SetSize(int width, int height);

}  // namespace ember::Screen
