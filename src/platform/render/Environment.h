#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

/// The light, air and sky of a scene. The defaults are the game's fair day.
struct Atmosphere {
    Vec3 lightDirection{0.5f, -0.8f, 0.42f};  ///< The way the key light travels.
    Color lightColor{0.40f, 0.36f, 0.24f};
    Color ambientSky{0.70f, 0.73f, 0.86f};     ///< On what faces up; also the colour of shadows.
    Color ambientGround{0.60f, 0.56f, 0.66f};  ///< On what faces down.
    float shadowDistance = 34;                 ///< From the camera; 0 for no shadows.
    float shadowFloor = -1;  ///< Shadows are not sought below this height, which makes them sharper above it.
    Color skyTop = Color::FromRgb(0x6BB8FF);
    Color skyHorizon = Color::FromRgb(0xCCEBFF);
    float horizon = 0.6f;  ///< The height on the screen, 0 to 1, at which the sky has paled to skyHorizon.
    float fogStart = 40;   ///< Things fade into the sky between these distances, and beyond are not drawn.
    float fogEnd = 120;
};

/// Gives a scene its atmosphere. Of several, the one activated last holds.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Fields<Environment>& fields);

    /// That of the running Environment, or else the world's own.
    static Atmosphere& current();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ember
