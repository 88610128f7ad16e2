/*
 * Teaches a playtest script the words that concern this game: a command that steers the runner,
 * and probes that read the level, the player and the profile. The probes look the level up each
 * time they are read, so they can be registered before one is loaded and go on working when it
 * changes. The platform's general words are added elsewhere.
 */
#include "Script.h"
#include "level/battle/MBattleController.h"
#include "level/battle/MBattleSceneController.h"
#include "level/player/Player.h"
#include "platform/scene/World.h"
#include "shell/MGame.h"
#include "shell/profile/MGameUser.h"

namespace ember::playtest {
namespace {

constexpr float kSteerTimeLimit = 60;
constexpr float kFastestSwipe = 30;  // Pixels a frame: across the track in a third of a second.
constexpr float kSteerGain = 0.25f;  // A swipe acts a frame late, so a full correction would overshoot.
constexpr float kScreenMargin = 60;
const Vec2 kThumbRest{540, 900};

Ref<MBattleController> Level() {
    return World::Find<MBattleController>();
}

/// `steer X Z`. It also ends with the run: at a death, a win or the arrival in the level-end area.
void Steer(Playthrough& game, const Arguments& arguments) {
    const float x = arguments.Number(0);
    const float z = arguments.Number(1);
    const Ref<Player> player = Level()->me();
    // Runs as the condition of RunUntil, so one call both tests for the end and makes the next
    // finger movement.
    const auto step = [&] {
        const Vec3 position = player->transform().position();
        if (position.z >= z || player->dead() || player->win() || player->joystick)
            return true;
        // The swipe that would close the whole gap in one frame. Only a quarter of it is used,
        // within the limit: 40 pixels become 10, while 200 would become 50 and are cut to 30.
        const float pixels = (x - position.x) / (player->moveHorFactor * Time::kFrameTime);
        const float next = game.finger().x + std::clamp(pixels * kSteerGain, -kFastestSwipe, kFastestSwipe);
        // Pressing, moving and lifting are separate steps. When the next position would come
        // within the margin of a screen edge, the finger lifts, and the following step sets it
        // down at the rest point with room to swipe again.
        if (!game.fingerDown())
            game.Press(kThumbRest);
        else if (next < kScreenMargin || next > Playthrough::kReferenceSize.x - kScreenMargin)
            game.Release();
        else
            game.MoveFinger({next, game.finger().y});
        return false;
    };
    if (!game.RunUntil(step, kSteerTimeLimit))
        throw std::runtime_error("the runner did not get there");
    // The extra frame lets the game handle the release before the next command can press again.
    if (game.fingerDown()) {
        game.Release();
        game.RunFrame();
    }
}

void AddLevelProbe(Script& script, std::string name, std::function<double(MBattleController&)> read) {
    script.AddProbe(std::move(name), [read] {
        const Ref<MBattleController> level = Level();
        // Without a level or its player the reading is empty, which differs from a reading of 0.
        return level && level->me() ? Reading(read(*level)) : Reading();
    });
}

void AddPlayerProbe(Script& script, const std::string& member, std::function<double(Player&)> read) {
    // The level probe has already checked that there is a player, so it can be dereferenced here.
    AddLevelProbe(script, "player." + member, [read](MBattleController& level) { return read(*level.me()); });
}

/// A member of the profile, by its name in the save file.
Reading ReadProfile(const std::string& member) {
    const Ref<MBattleController> level = Level();
    // During a level the profile comes from the battle scene, otherwise from the game's current
    // user.
    const MGameUser* user = level ? &level->battleScene()->gameUser() : MGame::MUser();
    if (!user)
        return {};
    return ReadingOf(user->GetLocalUserData()->ToJson()[member]);
}

}  // namespace

void AddGameWords(Script& script) {
    script.AddCommand("steer", Steer);
    script.AddProbeFamily("profile", ReadProfile);

    // std::function accepts a pointer to a member and applies it to the object it is given. The
    // result becomes a double, so a flag reads as 1 or 0.
    AddLevelProbe(script, "level.number", &MBattleController::level);
    AddLevelProbe(script, "level.map", &MBattleController::mapId);
    AddLevelProbe(script, "level.state", &MBattleController::state);
    AddLevelProbe(script, "level.win", &MBattleController::win);
    AddLevelProbe(script, "level.fail", &MBattleController::fail);

    AddPlayerProbe(script, "x", [](Player& player) { return player.transform().position().x; });
    AddPlayerProbe(script, "y", [](Player& player) { return player.transform().position().y; });
    AddPlayerProbe(script, "z", [](Player& player) { return player.transform().position().z; });
    AddPlayerProbe(script, "radius", &Player::curScaleX);
    AddPlayerProbe(script, "length", &Player::curScaleZ);
    AddPlayerProbe(script, "temperature", &Player::temperature);
    AddPlayerProbe(script, "speed", &Player::curMoveSpeed);
    AddPlayerProbe(script, "score", &Player::score);
    AddPlayerProbe(script, "melt", &Player::curMeltValue);
    AddPlayerProbe(script, "iron", &Player::curIronValue);
    AddPlayerProbe(script, "multi", &Player::multi);
    AddPlayerProbe(script, "skin", &Player::roleId);
    AddPlayerProbe(script, "bolt", &Player::boltId);
    AddPlayerProbe(script, "weapon", &Player::useWeapon);
    AddPlayerProbe(script, "dead", &Player::dead);
    AddPlayerProbe(script, "joystick", &Player::joystick);
    AddPlayerProbe(script, "riding", [](Player& player) { return bool(player.giant()); });
}

}  // namespace ember::playtest
