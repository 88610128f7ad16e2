/*
 * Runs particle systems for a set time and compares the number of live particles, or their place,
 * with what rate, burst, delay and life work out to. Start spawns an object from YAML, the world
 * is run for some frames or seconds, and the particles are then inspected. Small tolerances allow
 * for emission falling on whole frames.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/services/Random.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> Start(const std::string& yaml) { return Spawn(yaml)->Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, EmitsAsMuchAsItsFieldsSay) {
    const std::pair<std::string, double> cases[] = {{"burst: 7", 7},
                                                    {"rate: 20", 20},
                                                    {"rate: 20, duration: 0.5", 10},
                                                    {"rate: 20, delay: 0.75", 5},
                                                    {"burst: 4, loop: true, duration: 0.4", 12},
                                                    {"burst: 7, playOnActivate: false", 0}};
    for (const auto& [fields, count] : cases) {
        // A life of 9 seconds outlasts the run, so the live particles are all those emitted.
        const auto system = Start("ParticleSystem: {life: 9, " + fields + "}");
        RunSeconds(1);
        // For example, a delay of 0.75 leaves 0.25 seconds at 20 a second, which is 5. The loop of
        // 0.4 seconds bursts at 0, 0.4 and 0.8, giving 3 * 4 = 12.
        EXPECT_NEAR(double(system->particles().size()), count, 1) << fields;
    }
}

TEST_F(ParticleSystemTest, StoppingLetsThoseInTheAirLiveAndActivationStartsAfresh) {
    const auto smoke = Start("{ParticleSystem: {}, children: [{name: Puffs, ParticleSystem: {rate: 60, life: 1}}]}");
    const auto puffs = smoke->transform().Find("Puffs")->Get<ParticleSystem>();
    RunSeconds(1);
    smoke->Stop();
    RunSeconds(0.5f);
    // Stopping the parent stops its child too. Of the 60 puffs alive at the stop, the older half
    // has died.
    EXPECT_NEAR(double(puffs->particles().size()), 30, 2);

    smoke->object().SetActive(false);
    smoke->object().SetActive(true);
    // Activation clears the old puffs and also undoes the stop.
    EXPECT_TRUE(puffs->particles().empty());
    EXPECT_TRUE(puffs->isEmitting());
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfWhenItsLastPartEndsEvenOutOfSight) {
    // The camera looks along z from far beyond the effects, so they are behind it.
    Spawn("{at: [0, 0, 500], Camera: {}}");
    const auto effect = Start(R"({ParticleSystem: {burst: 1, life: 0.2, destroyWhenDone: true},
                                  children: [{ParticleSystem: {burst: 1, delay: 0.5, life: 0.5}}]})");
    const auto endless = Start("ParticleSystem: {rate: 60}");
    RunSeconds(0.9f);
    // The root's own particle is gone after 0.2 seconds, but the child's lasts until 0.5 + 0.5 =
    // 1, and the effect must wait for it.
    EXPECT_TRUE(effect);
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
    // An effect without an end emits nothing while out of sight, whereas one with an end has to go
    // on, or it would never remove itself.
    EXPECT_TRUE(endless->particles().empty());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    for (const bool local : {false, true}) {
        const auto system = Start("{turn: [0, 90, 0], scale: 2, ParticleSystem: {burst: 1, life: 9, speed: 1, "
                                  "shape: Cone, angle: 0, direction: [0, 0, 1], mesh: {box: 1}}}");
        system->local = local;
        // The burst has to leave from the old place before the object moves.
        RunFrames();
        system->transform().setPosition({0, 10, 0});
        RunSeconds(1);
        // The turn points z along x, and scale 2 doubles the speed of 1, so a second takes the
        // particle to x = 2. The rise to y = 10 reaches it only when local.
        EXPECT_TRUE(Near(system->pieces().at(0).matrix[3], {2, local ? 10 : 0, 0}, 0.05f));
    }
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    const float expected = Random::Range(0.0f, 1.0f);
    Random::Seed(5);
    Start("ParticleSystem: {rate: 60, speed: [1, 2]}");
    RunSeconds(0.5f);
    // The particles drew random speeds in between, so they must use a source of their own.
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
}

}  // namespace
}  // namespace ember
