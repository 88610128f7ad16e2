/*
 * Counts progress per achievement type and remembers which rewards were claimed, as two numbers
 * per type in Prefs. The object holds no state of its own, so each question reads Prefs again.
 * Claiming just marks the reward; the caller pays it out.
 */
#include "screens/tasks/AchievementCtrl.h"

#include "core/GameDebug.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "shell/ConstantData.h"

namespace ember {

AchievementCtrl& AchievementCtrl::instance() {
    return World::Use<AchievementCtrl>();
}

std::string AchievementCtrl::AchievementKey(int type) {
    return Format("Achievement_{0}", type);
}

std::string AchievementCtrl::AchievementHasGotRewardKey(int type) {
    return Format("Achievement_GotReward_{0}", type);
}

void AchievementCtrl::AddOneValue(int type) {
    // Stops at the largest int, where adding one would overflow.
    if (const int count = GetAchievementValue(type); count < std::numeric_limits<int>::max())
        UploadAchievement(type, count + 1);
}

int AchievementCtrl::GetAchievementValue(int type) const {
    // A negative stored count reads as zero.
    return std::max(Prefs::GetInt(AchievementKey(type)), 0);
}

void AchievementCtrl::UploadAchievement(int type, int value) {
    Prefs::SetInt(AchievementKey(type), value);
}

bool AchievementCtrl::IsAchievementCanGetReward(int type) const {
    const ConstAchievementData* data = ConstantData::instance().GetAchievementData(type);
    return data && GetAchievementValue(type) >= data->value;
}

bool AchievementCtrl::HasGotAchievementReward(int type) const {
    return Prefs::GetInt(AchievementHasGotRewardKey(type)) > 0;
}

bool AchievementCtrl::RequestGetAchievementReward(int type) {
    if (!ConstantData::instance().GetAchievementData(type))
        return false;
    if (HasGotAchievementReward(type)) {
        GameDebug::LogError(Format("achievement {0} reward has got, cannot get again", type));
        return false;
    }
    // Set before the caller hears true, so a second request for the same type is refused.
    Prefs::SetInt(AchievementHasGotRewardKey(type), 1);
    return true;
}

}  // namespace ember
