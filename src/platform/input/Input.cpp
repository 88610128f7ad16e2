/*
 * Turns raw events, queued at any moment, into a state that holds for a whole frame. The feed
 * functions only append operations to a queue. When a frame begins, the state drops lifted
 * touches, clears the marks of change and replays the queue in order. An operation that would hide
 * a change of the same frame refuses, and it and those behind it stay queued. The queries then
 * read the resulting touches, switches and axes.
 */
#include "platform/input/Input.h"

#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"

#include <array>
#include <deque>
#include <map>
#include <stdexcept>

namespace ember {
namespace {

using InputFeed::PointerId;

constexpr float kAxisSpeed = 3;  ///< Of a key axis, in units a second.
constexpr float kMouseAxisPerPixel = 0.1f;

struct Switch {
    bool held = false;
    bool changed = false;  ///< In this frame.

    bool pressed() const { return held && changed; }
    bool released() const { return !held && changed; }

    /// False when that would undo a change that no frame has seen yet.
    bool Set(bool down) {
        // Setting the state it already has counts as done, so a repeated key down is no new press.
        if (held == down)
            return true;
        // If a down and an up are queued together, the down is applied and the up waits here until
        // the next frame has cleared the mark.
        if (changed)
            return false;
        held = down;
        changed = true;
        return true;
    }
};

/// Each operation that answers a bool answers false when it must wait for the next frame.
class InputState final : public System {
public:
    std::deque<std::function<bool(InputState&)>> queue;
    std::vector<Touch> touches;
    std::array<Switch, std::size_t(Key::Count)> keys;
    Switch rightButton;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    Vec2 keyAxes{0};

    // A touch with this number goes before the real right button. Once lifted, it reads as
    // released for the one frame in which it is still listed.
    Switch MouseButton(int button) const {
        for (const Touch& touch : touches) {
            if (touch.fingerId == button)
                return {!touch.lifted(), touch.lifted() || touch.phase == TouchPhase::Began};
        }
        return button == 1 ? rightButton : Switch{};
    }

    bool Press(PointerId pointer, Vec2 position) {
        // A second press of a pointer that is down is dropped; one that was lifted in this frame
        // waits until its old touch is gone.
        if (const Touch* touch = TouchOf(pointer))
            return !touch->lifted();
        // The touches are sorted by finger id, so the first index that differs from its id is both
        // the lowest free number and the place to insert: ids 0 and 2 give 1.
        int finger = 0;
        while (finger < std::ssize(touches) && touches[finger].fingerId == finger)
            ++finger;
        touches.insert(touches.begin() + finger, {finger, TouchPhase::Began, position, Vec2(0)});
        m_Fingers[pointer] = finger;
        // Not done through MoveMouse, so that a finger landing elsewhere does not count as mouse
        // movement.
        if (finger == 0)
            mousePosition = position;
        return true;
    }

    bool Move(PointerId pointer, Vec2 position) {
        Touch* touch = TouchOf(pointer);
        if (!touch) {
            // While finger 0 is down or was just lifted it owns the mouse position, and hovering
            // is ignored rather than postponed.
            const Switch first = MouseButton(0);
            if (pointer == InputFeed::kMouse && !first.held && !first.changed)
                MoveMouse(position);
            return true;
        }
        if (touch->phase == TouchPhase::Began || touch->lifted())
            return false;
        if (position != touch->position)
            touch->phase = TouchPhase::Moved;
        // Moves within one frame add up: from 10 to 14 to 20 gives 10.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        if (touch->fingerId == 0)
            MoveMouse(position);
        return true;
    }

    bool Lift(PointerId pointer, Vec2 position) {
        // Moving first counts the last stretch in the delta. Its refusal also holds back the lift,
        // so a touch that began in this frame is seen before it ends.
        if (!Move(pointer, position))
            return false;
        if (Touch* touch = TouchOf(pointer))
            touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Cancel() {
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0)
            return false;
        for (Touch& touch : touches) {
            if (!touch.lifted())
                touch.phase = TouchPhase::Canceled;
        }
        bool done = rightButton.Set(false);
        // This does not stop at the first refusal: each key that can be let go is. A key pressed
        // in this frame makes the whole cancel run again in the next, where repeating it changes
        // nothing already released.
        for (Switch& key : keys)
            done &= key.Set(false);
        return done;
    }

private:
    void BeginFrame() override {
        // Must come before the touches are erased, because TouchOf dereferences the touch of each
        // pointer in the map.
        std::erase_if(m_Fingers, [this](const auto& entry) { return TouchOf(entry.first)->lifted(); });
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vec2(0);
        }
        for (Switch& key : keys)
            key.changed = false;
        rightButton.changed = false;
        mouseDelta = Vec2(0);

        // After the clearing above, the first operation cannot be refused, so a queue that is not
        // empty gets shorter in each frame.
        while (!queue.empty() && queue.front()(*this))
            queue.pop_front();

        // Runs after the replay, to use this frame's keys. Opposite keys held together give a
        // target of 0.
        Ease(keyAxes.x, EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A));
        Ease(keyAxes.y, EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S));
    }

    static void Ease(float& axis, float target) {
        constexpr float kStep = kAxisSpeed * Time::kFrameTime;
        // A change of direction skips the way back: 0.6 with a target of -1 drops to 0 and goes
        // one step below it in the same frame.
        if (axis * target < 0)
            axis = 0;
        axis = std::clamp(target, axis - kStep, axis + kStep);
    }

    float EitherHeld(Key a, Key b) const { return keys[std::size_t(a)].held || keys[std::size_t(b)].held ? 1 : 0; }

    Touch* TouchOf(PointerId pointer) {
        const auto finger = m_Fingers.find(pointer);
        return finger == m_Fingers.end() ? nullptr : &*std::ranges::find(touches, finger->second, &Touch::fingerId);
    }

    void MoveMouse(Vec2 position) {
        if (m_MouseSeen)
            mouseDelta += position - mousePosition;
        mousePosition = position;
        m_MouseSeen = true;
    }

    std::map<PointerId, int> m_Fingers;
    bool m_MouseSeen = false;  ///< Its first position is no movement.
};

InputState& State() {
    return World::Use<InputState>();
}

const Switch& KeySwitch(Key key) {
    return State().keys.at(std::size_t(key));
}

void QueueKey(Key key, bool down) {
    State().queue.emplace_back([=](InputState& state) { return state.keys.at(std::size_t(key)).Set(down); });
}

}  // namespace

// This views the list itself, which changes when the next frame begins, so it must not be kept
// beyond the frame.
std::span<const Touch> Input::touches() {
    return State().touches;
}

int Input::touchCount() {
    return int(State().touches.size());
}

Vec2 Input::mousePosition() {
    return State().mousePosition;
}

bool Input::MouseHeld(int button) {
    return State().MouseButton(button).held;
}

bool Input::MousePressed(int button) {
    return State().MouseButton(button).pressed();
}

bool Input::MouseReleased(int button) {
    return State().MouseButton(button).released();
}

bool Input::KeyHeld(Key key) {
    return KeySwitch(key).held;
}

bool Input::KeyPressed(Key key) {
    return KeySwitch(key).pressed();
}

bool Input::KeyReleased(Key key) {
    return KeySwitch(key).released();
}

float Input::Axis(std::string_view name) {
    const InputState& state = State();
    if (name == "Horizontal")
        return state.keyAxes.x;
    if (name == "Vertical")
        return state.keyAxes.y;
    // The mouse axes are neither eased nor limited: 25 pixels give 2.5, and a frame without
    // movement gives 0.
    if (name == "Mouse X")
        return state.mouseDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y")
        return state.mouseDelta.y * kMouseAxisPerPixel;
    throw std::invalid_argument("there is no input axis '" + std::string(name) + "'");
}

void InputFeed::PointerDown(Vec2 position, PointerId pointer) {
    State().queue.emplace_back([=](InputState& state) { return state.Press(pointer, position); });
}

void InputFeed::PointerMove(Vec2 position, PointerId pointer) {
    State().queue.emplace_back([=](InputState& state) { return state.Move(pointer, position); });
}

void InputFeed::PointerUp(Vec2 position, PointerId pointer) {
    State().queue.emplace_back([=](InputState& state) { return state.Lift(pointer, position); });
}

void InputFeed::RightButton(bool down) {
    State().queue.emplace_back([=](InputState& state) { return state.rightButton.Set(down); });
}

void InputFeed::KeyDown(Key key) {
    QueueKey(key, true);
}

void InputFeed::KeyUp(Key key) {
    QueueKey(key, false);
}

void InputFeed::CancelAll() {
    // Being queued, it keeps its place behind earlier events, so a press just before it is still
    // seen for a frame.
    State().queue.emplace_back(&InputState::Cancel);
}

}  // namespace ember
