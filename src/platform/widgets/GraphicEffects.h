#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

/// A line around the text or the plain image on its object.
class Outline final : public Component {
public:
    Color color = Color::FromRgb(0x2B2D52);
    std::optional<float> width;  ///< By default in proportion to the font size.

    static void Describe(Fields<Outline>& fields);
};

/// A copy in one colour behind the text or the image on its object.
class DropShadow final : public Component {
public:
    Color color{0, 0, 0, 0.3f};
    Vec2 offset{0, -6};

    static void Describe(Fields<DropShadow>& fields);
};

}  // namespace ember
