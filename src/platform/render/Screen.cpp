/*
 * Keeps the picture's size in the World, beginning with the default one. SetSize holds both sides
 * to at least one pixel, so that aspect does not divide by zero.
 */
#include "platform/render/Screen.h"

#include "platform/scene/World.h"

namespace ember::Screen {
namespace {

struct Size {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

}  // namespace

int width() {
    return World::Use<Size>().width;
}

int height() {
    return World::Use<Size>().height;
}

Vec2 size() {
    return {width(), height()};
}

float aspect() {
    return float(width()) / float(height());
}

void SetSize(int width, int height) {
    World::Use<Size>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace ember::Screen
