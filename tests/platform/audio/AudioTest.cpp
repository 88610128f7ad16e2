/*
 * Measures what the mixer really puts out, by rendering on demand through a loopback device, and
 * checks playing time without any device. Listen() returns the peak of each stereo channel after a
 * change, which the tests compare with two thresholds. The last tests turn to clip content, both a
 * broken file and the game's own sounds.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

// The gap between the two limits keeps a half-faded sound from passing as either. The test tone
// peaks near 12000 / 32768 = 0.37 before volume and placement.
constexpr float kSilent = 1e-4f;
constexpr float kAudible = 0.05f;

class AudioTest : public WorldTest {
protected:
    struct Levels {
        float left = 0;
        float right = 0;
    };

    /// A source that holds one second of a steady tone.
    Ref<AudioSource> MakeSource() {
        auto tone = std::make_shared<AudioClip>();
        for (int i = 0; i < tone->sampleRate; ++i)
            tone->samples.push_back(static_cast<std::int16_t>(12000 * std::sin(0.06 * i)));
        const Ref<AudioSource> source = Make<AudioSource>();
        source->setClip(tone);
        return source;
    }

    /// The peaks of the mix, once the last change has faded in.
    Levels Listen() {
        RunFrames();
        // This block is thrown away because it holds the fade from the previous level, whose peak
        // would hide the new one.
        device().Render(0.05f);
        const std::vector<float> mix = device().Render(0.05f);
        Levels levels;
        // The mix is interleaved, left sample first, so the index moves by two.
        for (std::size_t i = 0; i < mix.size(); i += 2)
            levels = {std::max(levels.left, std::abs(mix[i])), std::max(levels.right, std::abs(mix[i + 1]))};
        return levels;
    }

    static AudioDevice& device() { return World::Use<AudioDevice>(); }
};

TEST_F(AudioTest, ASoundIsHeardOnlyWhileItPlays) {
    device().OpenLoopback();
    const Ref<AudioSource> source = MakeSource();
    // Looping keeps the one second tone from running out during the cases and passing for silence.
    source->setLoop(true);
    EXPECT_LT(Listen().left, kSilent);

    using Step = std::function<void()>;
    // All cases share one source, so each restore has to leave it audible for the next. Enabling
    // alone does not count on the sound going on, so that case plays again.
    const std::tuple<const char*, Step, Step> cases[] = {
        {"stop", [&] { source->Stop(); }, [&] { source->Play(); }},
        {"pause", [&] { source->Pause(); }, [&] { source->Resume(); }},
        {"app pause", [&] { world().SetPaused(true); }, [&] { world().SetPaused(false); }},
        {"volume", [&] { source->setVolume(0); }, [&] { source->setVolume(1); }},
        {"disable", [&] { source->setEnabled(false); }, [&] { source->setEnabled(true), source->Play(); }},
    };
    source->Play();
    for (const auto& [name, silence, restore] : cases) {
        silence();
        EXPECT_LT(Listen().left, kSilent) << name;
        restore();
        EXPECT_GT(Listen().left, kAudible) << name;
    }
    Destroy(source->object());
    EXPECT_LT(Listen().left, kSilent);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    device().OpenLoopback();
    Make<AudioListener>();
    const Ref<AudioSource> source = MakeSource();
    source->spatialBlend = 1;
    source->transform().setPosition({source->minDistance, 0, 0});
    source->Play();
    const Levels near = Listen();
    // The source stands to the right of the listener at exactly minDistance, its loudest range.
    EXPECT_GT(near.right, 2 * near.left);

    source->transform().setPosition({-2 * source->minDistance, 0, 0});
    // On the other side at twice minDistance the level is halved, so the left peak must equal half
    // of the former right one.
    EXPECT_NEAR(Listen().left, near.right / 2, 0.01f);
}

TEST_F(AudioTest, PlayingFollowsRealTimeWithNoDevice) {
    Time::setTimeScale(0);
    const Ref<AudioSource> source = MakeSource();
    // At pitch 2 the one second clip lasts 30 frames. It plays 20, waits out 100 while paused, is
    // still going at 28 and has ended at 32. The zero time scale must not slow it.
    source->setPitch(2);
    source->Play();
    RunFrames(20);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    RunFrames(100);
    source->Resume();
    RunFrames(8);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(4);
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    source->Play();
    RunFrames(200);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ABrokenFileIsAContentError) {
    WriteAsset("Broken.wav", "RIFF, and then nothing of use");
    EXPECT_THROW(Resources::Load<AudioClip>("Broken"), ContentError);
}

TEST_F(AudioTest, EveryRecipeGivesAClipThatNeitherClipsNorClicks) {
    const std::vector<std::string> paths = Resources::List(".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Asset<AudioClip> clip = Resources::Require<AudioClip>(path);
        const auto [lowest, highest] = std::ranges::minmax(clip->samples);
        // Negating promotes to int, so even a lowest sample of -32768 has a valid positive peak.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(4000), testing::Lt(30000)));
        // The step from the last sample to the first: a loop's seam, or an effect's way into and out of silence.
        EXPECT_NEAR(clip->samples[clip->channels - 1], clip->samples.back(), 400);
    }
}

}  // namespace
}  // namespace ember
