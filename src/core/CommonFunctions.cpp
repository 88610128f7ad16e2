/*
 * Formats times, searches and re-layers transform trees, shortens names, and does small geometry
 * and ray checks. The functions keep no state between calls. Both time formatters first clamp
 * their input to whole seconds, and TimeToDHMS leaves minutes and seconds to TimeToMS. The tree
 * functions recurse through active children.
 */
#include "core/CommonFunctions.h"

#include "core/TextOf.h"
#include "platform/physics/Physics.h"
#include "platform/services/Unicode.h"

#include <limits>

namespace ember::CommonFunctions {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr std::size_t kLongestShownName = 9;
constexpr float kBlockCheckHeight = 1;

// Not-a-number gives 0, and the rest is clamped before the cast, since casting a double outside
// int's range is undefined.
int WholeSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

}  // namespace

double GetTimeStampSeconds() {
    return Calendar::Now();
}

DateTime TimeStampSeconds2DateTime(double timeStamp) {
    return Calendar::ToUtc(timeStamp);
}

std::string TimeToDHMS(double secondsd) {
    const int seconds = WholeSeconds(secondsd);
    // 90061 seconds leaves 3661 after the full day, so hour 1, then 61 seconds for TimeToMS: "1d
    // 01:01:01".
    const std::string clock = Format("{}:{}", TwoDigits(seconds % kDay / kHour), TimeToMS(seconds % kHour));
    return seconds < kDay ? clock : Format("{}d {}", seconds / kDay, clock);
}

std::string TimeToMS(double secondsd) {
    const int seconds = WholeSeconds(secondsd);
    return Format("{}:{}", TwoDigits(seconds / kMinute), TwoDigits(seconds % kMinute));
}

Ref<Transform> FindInChild(Transform& trans, std::string_view name) {
    if (trans.object().name() == name)
        return trans;
    for (const Ref<Transform>& child : trans.children()) {
        // Only children are tested for being active, so an inactive child hides its whole subtree,
        // while the starting transform matches either way.
        if (const auto found = child->object().activeSelf() ? FindInChild(*child, name) : nullptr)
            return found;
    }
    return {};
}

void SetLayerWithChilds(SceneObject& gameObject, int layer) {
    gameObject.setLayer(layer);
    for (const Ref<Transform>& child : gameObject.transform().children()) {
        if (child->object().activeSelf())
            SetLayerWithChilds(child->object(), layer);
    }
}

void SetGameObjLayer(SceneObject& gameObject, int layerChild) {
    SetLayerWithChilds(gameObject, layerChild);
}

std::string GetShowedName(std::string_view name, bool showExtend) {
    // The prefix equals the name only when there are at most nine characters; a tenth cuts it to
    // eight.
    if (Unicode::Prefix(name, kLongestShownName) == name)
        return std::string(name);
    return Format("{}{}", Unicode::Prefix(name, kLongestShownName - 1), showExtend ? "..." : "");
}

Vec3 ClockwiseRotateAround(const Vec3& pos, const Vec3& center, float angle) {
    return center + AngleAxis(angle, -kForward) * (pos - center);
}

float FloatRound(float value, int round) {
    // With a round of 100, 1.239 becomes 123.9, is cut to 123 and gives 1.23.
    return std::trunc(value * round) / round;
}

bool CheckBlockWithObj(const Vec3& fromPos, const Vec3& toPos, RaycastHit& hit, LayerMask layer) {
    // Leaving y at zero keeps the ray level and makes its length the horizontal distance, whatever
    // the heights of the two places.
    const Vec3 way{toPos.x - fromPos.x, 0, toPos.z - fromPos.z};
    const auto struck = Physics::Raycast({fromPos.x, kBlockCheckHeight, fromPos.z}, way, Length(way), layer);
    // A miss resets hit, so the caller does not read an earlier result.
    hit = struck.value_or(RaycastHit{});
    return struck.has_value();
}

}  // namespace ember::CommonFunctions
