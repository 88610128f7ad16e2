#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

struct AudioClip;
class Image;
class MeshText;
class Text;

/// The sound that runs while a label counts.
class IPlayLoopAudio {
public:
    virtual ~IPlayLoopAudio() = default;

    virtual Asset<AudioClip> toPlayAudio() const = 0;
    virtual void setToPlayAudio(Asset<AudioClip> audio) = 0;
    virtual void PlayLoopAudio(const Asset<AudioClip>& audio) = 0;
    virtual void StopLoopAudio(const Asset<AudioClip>& audio) = 0;
};

/// Counts in silence.
class NumShowAudioPlay : public IPlayLoopAudio {
public:
    Asset<AudioClip> toPlayAudio() const override { return m_ToPlayAudio; }
    void setToPlayAudio(Asset<AudioClip> audio) override { m_ToPlayAudio = std::move(audio); }
    void PlayLoopAudio(const Asset<AudioClip>&) override {}
    void StopLoopAudio(const Asset<AudioClip>&) override {}

private:
    Asset<AudioClip> m_ToPlayAudio;
};

/// A number on a label. It counts up to a higher one in at most 30 frames, and shows a lower one at once.
template <class Label>
class CountingLabel : public Component {
public:
    Ref<Image> icon;
    std::function<void(float)> onNumUpdate;  ///< Hears every number of a count.
    std::string prefix;
    std::string suffix;
    int testAddNum = 100;

    static void Describe(Fields<CountingLabel>& fields);

    /// The number that it shows or counts toward.
    float num() const { return m_Num; }
    void setNum(float value);
    const std::shared_ptr<IPlayLoopAudio>& audioPlay() const { return m_AudioPlay; }
    void setAudioPlay(std::shared_ptr<IPlayLoopAudio> audioPlay) { m_AudioPlay = std::move(audioPlay); }

    /// Shows a number at once, cut to `round` decimals.
    void Init(float num, std::string prexStr = {}, std::string suffStr = {}, int round = 0);
    void SetText(float num) { SetText(num, prefix, suffix, m_Round); }
    void SetText(float num, std::string_view before, std::string_view after, int round);
    void SetTextColor(Color color);
    void TestAdd10() { setNum(m_Num + float(testAddNum)); }

private:
    void OnCreate() override;
    void OnRemove() override;

    Ref<Label> label();
    Routine Count(float from, float target, float step);
    void Show(float num);
    void StopSound();

    Ref<Label> m_NumText;
    float m_CurShowNum = 0;
    float m_Num = -1;
    int m_Round = 0;
    std::shared_ptr<IPlayLoopAudio> m_AudioPlay;
};

extern template class CountingLabel<Text>;
extern template class CountingLabel<MeshText>;

class NumShow : public CountingLabel<Text> {};
class NumShowMeshText : public CountingLabel<MeshText> {};

}  // namespace ember
