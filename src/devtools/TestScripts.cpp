/*
 * Gathers small, independent components for trying out one thing each: a push on a body, touch
 * picking, a web request, a steady turn and a marker for the editor. They share no state; handlers
 * or the frame and start calls set them going.
 */
#include "devtools/TestScripts.h"

#include "core/GameDebug.h"
#include "platform/content/Resources.h"
#include "platform/content/Settings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"

namespace ember {
namespace {

constexpr float kTouchReach = 10000;
constexpr std::chrono::seconds kWebTimeOut{10};

}  // namespace

void TestRigid::Describe(Fields<TestRigid>& fields) {
    fields.Add("acc", &TestRigid::acc);
    fields.Handler("AddRForce", &TestRigid::AddRForce);
}
REGISTER_COMPONENT(TestRigid);

void TestRigid::OnStart() {
    m_Rigid = Get<RigidBody>();
}

void TestRigid::AddRForce() {
    // Acceleration mode leaves out the mass, so acc has the same effect on a light body and a
    // heavy one. The direction is the body's own forward.
    if (m_Rigid)
        m_Rigid->AddRelativeForce(kForward * acc, ForceMode::Acceleration);
}

void TestUI::Describe(Fields<TestUI>& fields) {
    fields.Require("mainCam", &TestUI::mainCam);
    fields.Require("finger", &TestUI::finger);
}
REGISTER_COMPONENT(TestUI);

void TestUI::OnFrame() {
    if (!Input::MouseHeld())
        return;
    const Ray ray = mainCam->ScreenPointToRay(Input::mousePosition());
    // At most one object goes per frame, and only from the Default layer. Once it is off it no
    // longer stops the ray, so holding still reaches what lies behind it.
    if (const auto hit = Physics::Raycast(ray.origin, ray.direction, kTouchReach, Layers::Mask("Default")))
        SetActive(hit->collider, false);
    // The finger shows even when nothing was hit, and stays at its last place after the release.
    SetActive(finger, true);
    finger->setPosition(Vec3(Input::mousePosition(), 0));
}

void TestWeb::Describe(Fields<TestWeb>& fields) {
    fields.Handler("TestGoogle", &TestWeb::TestGoogle);
}
REGISTER_COMPONENT(TestWeb);

void TestWeb::TestGoogle() {
    const std::string& address = Settings::Text("webTest");
    if (!Http::IsValidUrl(address)) {
        GameDebug::LogError("The setting 'webTest' holds no web address: nothing was sent.");
        return;
    }
    // Waits for the answer on the calling thread, with a time-out of 10 seconds.
    const Http::Response response = Http::Fetch({.url = address, .timeout = kWebTimeOut});
    // Success and failure both go out through LogError, told apart by the text.
    GameDebug::LogError(response.error.empty() ? "response : " + response.body
                                               : "The request failed: " + response.error);
}

// The two fields multiply: a speed of 2 with angles of (0, 45, 0) turns 90 degrees a second, and
// the default speed of 0 stands still.
void Rotate::Describe(Fields<Rotate>& fields) {
    fields.Add("speed", &Rotate::speed);
    fields.Add("eulerAngles", &Rotate::eulerAngles);
}
REGISTER_COMPONENT(Rotate);

void BattleMapEditorPositionSign::Describe(Fields<BattleMapEditorPositionSign>& fields) {
    fields.Add("color", &BattleMapEditorPositionSign::color);
}
REGISTER_COMPONENT(BattleMapEditorPositionSign);

void BattleMapEditorPositionSign::OnStart() {
    // The cube is loaded inside the test, so other platforms do not need the resource for this.
    if (Device::platform() == Device::Platform::Editor)
        Instantiate(Resources::Require<MeshRenderer>("Demos/MarkerCube"), transform())->material().color = color;
}

}  // namespace ember
