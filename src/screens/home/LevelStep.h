#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

class Animator;
class Image;
class Text;

/// One number of the strip.
class LevelStepItem : public Component {
public:
    Ref<Image> bg;
    Ref<Text> levelText;
    Color brightColor{0, 0, 1, 1};
    Color grayColor{0.5f, 0.5f, 0.5f, 1};

    static void Describe(Fields<LevelStepItem>& fields);

    void Init(int level, bool active, bool anim);

private:
    void OnCreate() override;

    Ref<Animator> m_Animator;
};

/// The home screen's strip of levels: those reached are bright, and the current one moves.
class LevelStep : public Component {
public:
    std::vector<Ref<LevelStepItem>> items;  ///< From left to right.

    static void Describe(Fields<LevelStep>& fields);

    /// The strip is as long as its items, whatever `to` says.
    void Init(int from, int to, int cur);
};

}  // namespace ember
