/*
 * Plays silent clips through the one AudioController and follows which source each call gives
 * back. Sources are pooled, so the tests compare Refs: the same Ref means that a source was
 * reused, a different one that it was still taken. They run frames before they expect the source
 * of a finished or replaced sound back.
 */
#include "core/AudioController.h"
#include "core/ResourceManager.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

Asset<AudioClip> Silence(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(static_cast<std::size_t>(seconds * clip->sampleRate));
    return clip;
}

class Sounds : public WorldTest {
protected:
    Ref<AudioSource> PlayMusic() { return audio.Play(Silence(5), Vec3(0), true, {}, true, 0.5f); }

    AudioController& audio = AudioController::instance();
};

TEST_F(Sounds, AFinishedSoundsSourceIsResetAndReused) {
    const Ref<AudioSource> first = audio.Play(Silence(0.1f), Vec3(1, 2, 3), 0.3f);
    const Ref<AudioSource> second = audio.Play(Silence(0.2f));
    EXPECT_NE(first, second);
    EXPECT_TRUE(Near(first->transform().position(), {1, 2, 3}));
    EXPECT_EQ(first->volume(), 0.3f);

    RunSeconds(0.3f);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(first->volume(), 1);
    // Of the two free sources, the one that ended last, after 0.2 seconds, is given out first.
    EXPECT_EQ(audio.Play(Silence(1)), second);
    EXPECT_EQ(audio.Play(Silence(1)), first);
    EXPECT_TRUE(first->isPlaying());
}

TEST_F(Sounds, StoppingTwiceOrStoppingAForeignSourceLeavesThePoolSound) {
    const Ref<AudioSource> pooled = audio.Play(Silence(1), true);
    const Ref<AudioSource> foreign = Make<AudioSource>();
    audio.Stop(pooled);
    audio.Stop(pooled);
    audio.Stop(foreign);
    EXPECT_TRUE(foreign->object().activeSelf());
    Destroy(foreign->object());
    RunFrames();

    // Had the second Stop put the source into the pool again, both calls would get it.
    EXPECT_EQ(audio.Play(Silence(1)), pooled);
    EXPECT_NE(audio.Play(Silence(1)), pooled);
}

TEST_F(Sounds, EachSwitchSilencesItsOwnKind) {
    audio.SetSound(false);
    EXPECT_FALSE(audio.Play(Silence(1)));
    const Ref<AudioSource> music = PlayMusic();
    EXPECT_TRUE(music->isPlaying());

    audio.SetSound(true);
    audio.SetMusic(false);
    RunFrames(2);
    // Resuming must do nothing while the switch is off, yet the source stays reserved, so the
    // effect below gets another.
    audio.ResumeMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(PlayMusic());
    EXPECT_NE(audio.Play(Silence(1)), music);

    audio.SetMusic(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.5f);
}

TEST_F(Sounds, NewMusicReplacesTheOldWhoseSourceThenServesEffects) {
    const Ref<AudioSource> old = PlayMusic();
    audio.SetMusicSpeed(2);
    const Ref<AudioSource> music = PlayMusic();
    EXPECT_FALSE(old->isPlaying());
    RunFrames();
    // The source comes from looping music; as an effect it has to start with plain pitch and no
    // loop.
    EXPECT_EQ(audio.Play(Silence(1)), old);
    EXPECT_EQ(old->pitch(), 1);
    EXPECT_FALSE(old->loop());

    audio.PauseMusic();
    // Paused music is not playing either, and these frames would expose a pool that takes it for
    // finished.
    RunFrames(2);
    EXPECT_FALSE(music->isPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(music->isPlaying());
    audio.Play(Silence(5), Vec3(0), true, music, true);
    EXPECT_TRUE(music->isPlaying()) << "music on the music's own source must not stop itself";
}

TEST_F(Sounds, SoundsAreFoundByName) {
    EXPECT_TRUE(audio.PlayUISound(Audio::btn_common));
    EXPECT_TRUE(audio.PlayMusic(ResourceManager::homeSceneMusic));
    const Ref<AudioSource> loop = audio.PlayBattleSound(Audio::sound_fever, Vec3(0), true);
    audio.StopBattleSound(Audio::sound_fever);
    EXPECT_FALSE(loop->isPlaying());

    EXPECT_FALSE(audio.PlayUISound("no_such_sound"));
    EXPECT_EQ(Logged("clip null！"), 1);
}

}  // namespace
}  // namespace ember
