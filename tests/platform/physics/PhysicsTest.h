/*
 * Shared ground for the physics tests: a component that records touches and hits, and a fixture
 * that builds common scenes from YAML. Hooks on the component let a test act from inside a
 * callback or in each physics step.
 */
#pragma once

#include "platform/physics/Hit.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace ember {

/// Writes down what its object hears, as "begin Coin" or "hit Floor", and counts the stays.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    // Called after the entry is written, so the record stands even if the hook destroys something.
    std::function<void(Collider&)> onTouch;
    Action onStep;

private:
    void OnPhysicsStep() override { Call(onStep); }
    void OnTouchBegin(Collider& other) override {
        heard.push_back("begin " + other.object().name());
        Call(onTouch, other);
    }
    void OnTouchStay(Collider&) override { ++stays; }
    void OnTouchEnd(Collider& other) override { heard.push_back("end " + other.object().name()); }
    void OnHitBegin(const Hit& hit) override { heard.push_back("hit " + hit.collider->object().name()); }
    void OnHitEnd(const Hit& hit) override { heard.push_back("left " + hit.collider->object().name()); }
};

class PhysicsTest : public WorldTest {
protected:
    static constexpr int kStepsPerFrame = 4;

    // Fixes four steps to a frame, which lets tests state exact counts of stays.
    PhysicsTest() { Time::setPhysicsStep(Time::kFrameTime / kStepsPerFrame); }

    /// Its top is at y = 0.
    Ref<SceneObject> Floor() {
        return Spawn("{name: Floor, layer: Ground, BoxCollider: {size: [200, 2, 200], center: [0, -1, 0]}}");
    }
    Ref<RigidBody> Body(const std::string& yaml) { return Spawn(yaml)->Get<RigidBody>(); }
    // The listener sits on the root object; children need one of their own.
    Ref<Listener> Listen(const std::string& yaml) { return Spawn(yaml)->Add<Listener>(); }
    /// An upright capsule whose level velocity is set in every step.
    Ref<RigidBody> Runner(Vec2 velocity) {
        const Ref<RigidBody> body = Body(R"({name: Runner, RigidBody: {constraints: [FreezeRotation]},
                                             CapsuleCollider: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}})");
        // Keeps the vertical speed, so gravity still acts, and maps the second component to z. The
        // hook holds copies of the reference and the speed, as it outlives this call.
        body->Add<Listener>()->onStep = [=] { body->setVelocity({velocity.x, body->velocity().y, velocity.y}); };
        return body;
    }
};

}  // namespace ember
