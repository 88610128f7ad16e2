/*
 * Plays the game at random for a given time, with taps on controls, taps anywhere, drags and now
 * and then a long absence. Every roll draws from the playthrough's dice, so the order of the rolls
 * is part of what makes a run repeatable. When the game quits, the run either ends the script or
 * launches the game again.
 */
#include "Monkey.h"

#include "platform/services/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetProbe.h"
#include "platform/widgets/Widgets.h"

namespace ember::playtest {
namespace {

constexpr float kLongestAbsence = 30 * 60 * 60;

/// It keeps to one kind of gesture for a while. Otherwise it would restart every run before it got anywhere.
class Monkey {
public:
    explicit Monkey(Playthrough& game) : m_Game(game) {}

    void Act() {
        // The count starts at 0, so the first act picks a mood. The act that picks belongs to the
        // new mood as well: a roll of 2 lasts for three acts.
        if (m_GesturesLeft-- == 0) {
            m_Mood = Roll(0, 1);
            m_GesturesLeft = int(Roll(2, 16));
        }
        // As the mood is rolled between 0 and 1, about 45 % of moods tap controls, 15 % tap
        // anywhere and 40 % drag.
        if (m_Mood < 0.45f)
            TapAControl();
        else if (m_Mood < 0.6f)
            Tap(Anywhere());
        else
            Drag();
        if (Chance(0.01f))
            m_Game.GoAway(Roll(0, kLongestAbsence));
        // Now and then long enough for a video to play to its end.
        m_Game.RunSeconds(Roll(0, Chance(0.1f) ? 5 : 0.4f));
    }

private:
    float Roll(float min, float max) { return std::uniform_real_distribution(min, max)(m_Game.dice()); }
    bool Chance(float share) { return Roll(0, 1) < share; }
    // Braces evaluate their parts from left to right, so x takes the first roll and y the second.
    Vec2 Anywhere() { return Vec2{Roll(0, 1), Roll(0, 1)} * Playthrough::kReferenceSize; }

    void Tap(Vec2 spot) {
        m_Game.Tap(spot);
        if (Chance(0.25f))
            m_Game.Tap(spot);
    }

    void TapAControl() {
        std::vector<Ref<SceneObject>> controls;
        for (const Ref<Canvas>& canvas : World::Use<Widgets>().CanvasesFromTop()) {
            for (const Ref<RectTransform>& widget : canvas->GetAllInChildren<RectTransform>()) {
                const Ref<SceneObject> object = widget->object();
                // A label inside a button hands its press to the button and is skipped, so the
                // button is listed once. TakesTap then drops what a tap would not reach.
                if (Widgets::PressHandlerOf(object) == object && WidgetProbe::TakesTap(*object))
                    controls.push_back(object);
            }
        }
        if (controls.empty())
            return Tap(Anywhere());
        const SceneObject& control = *controls[m_Game.dice()() % controls.size()];
        Log::Info("The monkey taps " + control.path());
        // The centre is in screen pixels, while taps are given in reference coordinates.
        Tap(Playthrough::ToReference(WidgetProbe::ScreenCenter(control)));
    }

    void Drag() {
        m_Game.Press(Anywhere());
        m_Game.RunFrame();
        // Mostly short and upward, which keeps a runner on the track and takes a walker into the yard.
        const Vec2 to = Chance(0.3f) ? Anywhere() : m_Game.finger() + Vec2{Roll(-200, 200), Roll(-120, 260)};
        m_Game.Drag(to, Roll(0.05f, 0.6f));
        m_Game.RunSeconds(Roll(0, 1.5f));
        m_Game.Release();
    }

    Playthrough& m_Game;
    float m_Mood = 0;
    int m_GesturesLeft = 0;
};

}  // namespace

void PlayMonkey(Playthrough& game, const Arguments& arguments) {
    const bool relaunch = arguments.size() > 1;
    if (relaunch && arguments.Text(1) != "relaunch")
        throw std::runtime_error("only 'relaunch' may follow the time");
    const float end = game.secondsPlayed() + arguments.Number(0);
    Monkey monkey(game);
    // If the game is quitting when the time runs out, one more act lets the quit surface as
    // GameQuit and be handled here.
    while (game.secondsPlayed() < end || World::current().quitting()) {
        try {
            monkey.Act();
        } catch (const Playthrough::GameQuit&) {
            if (!relaunch)
                throw Script::Finished{};
            game.Launch();
        }
    }
}

}  // namespace ember::playtest
