#pragma once

#include "platform/scene/Component.h"

// Small aids for building and tidying maps.
namespace ember {

/// Stretches the map below it.
class PosArranger : public Component {
public:
    static void Describe(Fields<PosArranger>& fields);

    /// Moves the level end farther away, and spreads the track's objects over the new length.
    void DoArrange();
};

class SetPostion : public Component {
public:
    std::vector<Ref<Transform>> source;
    std::vector<Ref<Transform>> target;

    static void Describe(Fields<SetPostion>& fields);

    /// Gives each target the pose of its source. Does nothing for lists of different lengths.
    void SetPosTo();
    /// Mirrors the direct children from left to right.
    void RevertX();
};

/// Holds its object at one rotation in the world, however its parent turns.
class StayRotation : public Component {
public:
    Vec3 rotation;  ///< Euler angles in radians.

    static void Describe(Fields<StayRotation>& fields);

private:
    void OnFrame() override { transform().setEulerAngles(rotation * kRadToDeg); }
};

/// Its object is there only in a map that is opened by itself.
class EditorTestObjs : public Component {
    void OnStart() override;
};

/// A marker with no behaviour.
class Track : public Component {};

}  // namespace ember
