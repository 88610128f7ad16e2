#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

/// What lies behind a camera's picture. With Depth it is what the earlier cameras drew.
enum class ClearMode { Sky, Color, Depth };
CONTENT_ENUM(ClearMode, Sky, Color, Depth);

/// Looks along its object's forward axis and fills the screen. Screen points are pixels from the bottom left and
/// viewport points run from 0 to 1; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical. On a screen narrower than 9:16 it opens up, so that no side is lost.
    float orthographicSize = 5;  ///< Half the height.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  ///< Cameras draw from the lowest to the highest.
    LayerMask cullingMask = LayerMask::All();
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = kBlack;

    static void Describe(Fields<Camera>& fields);

    /// The running camera tagged "MainCamera"; failing that, the first running perspective one.
    static Ref<Camera> main();

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// From the near plane outward.
    Ray ScreenPointToRay(const Vec2& screen) const;

    /// Half the width and height of what it sees at that distance.
    Vec2 HalfExtentAt(float distance) const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ember
