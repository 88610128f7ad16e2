/*
 * Adds a command that walks and probes that read the level-end area. They look the area up when
 * they run, by way of the level's controller, so they can be registered before there is a level.
 * Walking steers the on-screen stick with the playthrough's finger: a step function is called
 * before each frame and turns the stick toward the goal, until it reports that the walk is over or
 * the time runs out.
 */
#include "Script.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/battle/EnemyEntity.h"
#include "levelend/economy/GoldItemsCtrl.h"
#include "levelend/economy/Smelter.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantBase.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"

namespace ember::playtest {
namespace {

constexpr float kWalkTimeLimit = 30;
constexpr float kCloseEnough = 0.3f;
constexpr float kStickReach = 180;
const Vec2 kStickRest{540, 480};

Ref<LevelEndCtrl> Area() {
    const Ref<MBattleController> level = World::Find<MBattleController>();
    return level ? level->levelEndCtrl() : nullptr;
}

Vec2 OnGround(const SceneMember& member) {
    const Vec3 position = member.transform().position();
    return {position.x, position.z};
}

/// The first active object of that name at or below `root`.
Ref<Transform> FindActive(Transform& root, const std::string& name) {
    // An inactive object hides all that is below it. The search goes depth first, so a parent is
    // found before its children, and an earlier child's whole branch is searched before the next
    // child.
    if (!root.object().activeInHierarchy())
        return {};
    if (root.object().name() == name)
        return root;
    for (const Ref<Transform>& child : root.children()) {
        if (const Ref<Transform> found = FindActive(*child, name))
            return found;
    }
    return {};
}

/// `X Z` in the world, `NAME`, or `NAME X Z` from that object.
Vec2 Destination(const LevelEndCtrl& area, const Arguments& arguments) {
    // Two arguments are taken for a point, so an offset from an object needs both of its numbers:
    // a name with one number fails as no number.
    if (arguments.size() == 2)
        return arguments.Point(0);
    const Ref<Transform> place = FindActive(area.transform(), arguments.Text(0));
    if (!place)
        throw std::runtime_error("nothing of that name stands in the level-end area");
    return OnGround(*place) + (arguments.size() > 1 ? arguments.Point(1) : Vec2(0));
}

/// Goes in a straight line. It also ends with the level, and when the player mounts or leaves the giant.
void Walk(Playthrough& game, const Arguments& arguments) {
    const Ref<LevelEndCtrl> area = Area();
    if (!area || !area->me()->joystick)
        throw std::runtime_error("the player is not in the level-end area");
    // Fixed at the start, so a goal that moves is not followed.
    const Vec2 destination = Destination(*area, arguments);
    const Ref<Player> player = area->me();
    const Ref<Giant> giant = player->giant();
    const auto step = [&] {
        const Vec2 way = destination - (giant ? OnGround(*giant) : OnGround(*player));
        // Arrival is tested before the stick is touched, so a walk that begins at its goal presses
        // nothing, and Normalized gets no zero vector.
        if (Length(way) < kCloseEnough || player->giant() != giant || area->mBattleController()->win)
            return true;
        // A finger that is up goes down at the rest position, and the calls after that push it out
        // from there. For a way of (3, 4) it moves to (540 + 108, 480 + 144).
        if (game.fingerDown())
            game.MoveFinger(kStickRest + Normalized(way) * kStickReach);
        else
            game.Press(kStickRest);
        return false;
    };
    if (!game.RunUntil(step, kWalkTimeLimit))
        throw std::runtime_error(Format("stuck at {:.1f} {:.1f}", OnGround(*player).x, OnGround(*player).y));
    if (game.fingerDown()) {
        // The extra frame lets the game see the release before the next command.
        game.Release();
        game.RunFrame();
    }
}

/// A sum over the smelters' outputs.
void AddGoldProbe(Script& script, std::string name, std::function<int(GoldItemsCtrl&)> read) {
    script.AddProbe(std::move(name), [read] {
        // No area gives an empty reading, which a script can tell from a sum of zero.
        if (!Area())
            return Reading();
        int sum = 0;
        for (const Ref<Smelter>& smelter : Area()->smelters())
            sum += read(*smelter->goldItemsCtrl);
        return Reading(sum);
    });
}

/// Of the giant that the base offers, or that rides from it.
void AddGiantProbe(Script& script, std::string name, std::function<int(const Giant&)> read) {
    script.AddProbe(std::move(name), [read] {
        return Area() ? Reading(read(*Area()->GetInChildren<GiantBase>()->giant())) : Reading();
    });
}

Reading LivingEnemies() {
    if (!Area())
        return {};
    const auto alive = [](const Ref<EnemyEntity>& enemy) { return !enemy->dead(); };
    return Reading(int(std::ranges::count_if(Area()->GetAllInChildren<EnemyEntity>(), alive)));
}

}  // namespace

void AddYardWords(Script& script) {
    script.AddCommand("walk", Walk);
    // Reads 1 or 0, and 0 outside the area too. A name with blanks needs quotes around the whole
    // word, as in "stands.Old Tree".
    script.AddProbeFamily(
        "stands", [](const std::string& name) { return Reading(Area() && FindActive(Area()->transform(), name)); });
    AddGoldProbe(script, "gold.lying", [](GoldItemsCtrl& output) { return int(output.items().size()); });
    AddGoldProbe(script, "gold.pending", &GoldItemsCtrl::toGenCount);
    AddGiantProbe(script, "giant.id", &Giant::giantId);
    AddGiantProbe(script, "giant.hp", &Giant::hp);
    AddGiantProbe(script, "giant.attacks", &Giant::attackQueue);
    script.AddProbe("enemies", LivingEnemies);
}

}  // namespace ember::playtest
