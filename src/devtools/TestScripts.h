#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

class Camera;
class RigidBody;

/// Pushes its body forward.
class TestRigid : public Component {
public:
    float acc = 10;

    static void Describe(Fields<TestRigid>& fields);
    void AddRForce();

private:
    void OnStart() override;

    Ref<RigidBody> m_Rigid;
};

/// Rubs out whatever the finger passes over.
class TestUI : public Component {
public:
    Ref<Camera> mainCam;
    Ref<Transform> finger;  ///< On an overlay canvas, whose world positions are screen pixels.

    static void Describe(Fields<TestUI>& fields);

private:
    void OnStart() override { SetActive(finger, false); }
    void OnFrame() override;
};

/// Logs the page at the setting "webTest". The game stands still until it has come.
class TestWeb : public Component {
public:
    static void Describe(Fields<TestWeb>& fields);
    void TestGoogle();
};

class Rotate : public Component {
public:
    float speed = 0;
    Vec3 eulerAngles;  ///< Degrees a second, at a speed of 1.

    static void Describe(Fields<Rotate>& fields);

private:
    void OnFrame() override { transform().Rotate(eulerAngles * speed * Time::deltaTime()); }
};

/// Marks a place in a level with a cube that only the editor shows.
class BattleMapEditorPositionSign : public Component {
public:
    Color color{0, 1, 0, 1};

    static void Describe(Fields<BattleMapEditorPositionSign>& fields);

private:
    void OnStart() override;
};

}  // namespace ember
