/*
 * Gives a playtest script the words that would suit any game on this platform: commands that
 * touch, press keys, wait and relaunch, and probes that read the scene, files, preferences and
 * widgets. A command that changes the input mostly runs a frame afterwards, so the game has seen
 * the change before the next word. Commands report failure by throwing; probes about a widget
 * answer with a plain value even when it is not visible.
 */
#include "Monkey.h"
#include "Script.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/WidgetProbe.h"

#include <iostream>

namespace ember::playtest {
namespace {

void Tap(Playthrough& game, const Arguments& arguments) {
    // Two words are a point in reference coordinates; otherwise the first is a widget's name.
    if (arguments.size() == 2)
        return game.Tap(arguments.Point(0));
    const Ref<SceneObject> widget = WidgetProbe::FindVisible(arguments.Text(0));
    if (!widget)
        throw std::runtime_error("nothing of that name is visible");
    const Vec2 center = WidgetProbe::ScreenCenter(*widget);
    // A covered widget fails here with the path of the one in front, instead of the tap silently
    // landing there.
    if (!WidgetProbe::TakesTap(*widget)) {
        const auto taker = EventSystem::PressTarget(center);
        throw std::runtime_error(Format("{} would take the tap", taker ? taker->object().path() : "nothing"));
    }
    game.Tap(Playthrough::ToReference(center));
}

void PressKey(Playthrough& game, const Arguments& arguments) {
    const std::optional<Key> key = KeyFromName(arguments.Text(0));
    if (!key)
        throw std::runtime_error("there is no such key");
    InputFeed::KeyDown(*key);
    // Held for at least one frame, also when no time is given, since a key that goes down and up
    // between two frames could be missed.
    game.RunSeconds(std::max(arguments.Number(1, 0), Time::kFrameTime));
    InputFeed::KeyUp(*key);
    game.RunFrame();
}

int CountObjects(const Transform& at) {
    // The object itself counts, so a parent with two childless children gives 3.
    int count = 1;
    for (const Transform* child : at.childList())
        count += CountObjects(*child);
    return count;
}

int CountObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : World::roots())
        count += CountObjects(root->transform());
    return count;
}

void AddCommands(Script& script) {
    using Game = Playthrough;
    script.AddCommand("wait", [](Game& game, const Arguments& words) { game.RunSeconds(words.Number(0)); });
    script.AddCommand("press", [](Game& game, const Arguments& words) {
        game.Press(words.Point(0));
        game.RunFrame();
    });
    // The point takes up words 0 and 1, so the duration is word 2.
    script.AddCommand("move", [](Game& game, const Arguments& words) { game.Drag(words.Point(0), words.Number(2)); });
    script.AddCommand("release", [](Game& game, const Arguments&) {
        game.Release();
        game.RunFrame();
    });
    script.AddCommand("tap", Tap);
    script.AddCommand("key", PressKey);
    script.AddCommand("monkey", PlayMonkey);
    script.AddCommand("shot", [](Game& game, const Arguments& words) { game.Shot(words.Text(0)); });
    script.AddCommand("lap", [](Game& game, const Arguments& words) {
        // Taking the lap also starts the next one. The flush brings the line out at once for
        // whoever follows the output.
        std::cout << "lap " << words.Text(0) << " " << game.times().TakeLap() << '\n' << std::flush;
    });
    script.AddCommand("away", [](Game& game, const Arguments& words) { game.GoAway(words.Number(0)); });
    script.AddCommand("relaunch", [](Game& game, const Arguments& words) {
        // The calendar moves before the launch, so the game starts on the later date. Without a
        // number it moves by 0.
        game.SkipCalendar(words.Number(0, 0));
        game.Launch();
    });
}

void AddProbes(Script& script) {
    script.AddProbe("scene", [] { return Scenes::active(); });
    script.AddProbe("faults", [] { return Log::faultCount(); });
    script.AddProbe("time", [] { return Time::realTime(); });
    script.AddProbe("quitting", [] { return World::current().quitting(); });
    script.AddProbe("link", [] { return Device::lastLink(); });
    script.AddProbe("objects", [] { return CountObjects(); });
    script.AddProbeFamily(
        "file", [](const std::string& name) { return Files::Read(DataFolder::path() / name).value_or("missing"); });
    script.AddProbeFamily("loaded", [](const std::string& scene) { return Scenes::IsLoaded(scene); });
    script.AddProbeFamily("event", [](const std::string& name) { return Analytics::Count(name); });
    script.AddProbeFamily("pref", [](const std::string& key) { return ReadingOf(Prefs::Get(key)); });
    script.AddProbeFamily("visible", [](const std::string& name) { return bool(WidgetProbe::FindVisible(name)); });
    script.AddProbeFamily("tappable", [](const std::string& name) {
        const Ref<SceneObject> widget = WidgetProbe::FindVisible(name);
        // A widget that is not visible counts as not tappable, and the check stops before
        // dereferencing it.
        return widget && WidgetProbe::TakesTap(*widget);
    });
    script.AddProbeFamily("text", [](const std::string& name) {
        const Ref<SceneObject> widget = WidgetProbe::FindVisible(name);
        // A hidden widget and one without text both read as empty; the `visible` probe tells them
        // apart.
        return widget ? WidgetProbe::TextOf(*widget) : "";
    });
}

}  // namespace

void AddPlatformWords(Script& script) {
    AddCommands(script);
    AddProbes(script);
}

}  // namespace ember::playtest
