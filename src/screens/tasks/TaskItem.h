#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class MeshText;
class Slider;
class Text;
class Texture;

/// What a task pays. The template shows a coin.
class RewardItem : public Component {
public:
    Ref<Image> icon;
    Ref<MeshText> valueText;
    Asset<Texture> coinSpr;
    Asset<Texture> diamondSpr;
    Asset<Texture> skinSpr;

    static void Describe(Fields<RewardItem>& fields);

    int rewardType() const { return m_RewardType; }
    int value() const { return m_Value; }

    void Init(int rewardType, int value);

private:
    int m_RewardType = 0;
    int m_Value = 0;
};

/// The row of one login day or achievement.
class TaskItem : public Component {
public:
    using Callback = std::function<void(TaskItem&)>;

    static constexpr int Status_CannotGet = 0;
    static constexpr int Status_Get = 1;
    static constexpr int Status_HasGot = 2;

    Ref<Text> content;
    Ref<RewardItem> reward;
    Ref<SceneObject> getBtn;
    Ref<SceneObject> cannotGetObj;
    Ref<SceneObject> hasGotObj;
    Ref<Image> bgImg;
    Color getColor{0, 1, 0, 1};
    Color cannotGetColor{0.5f, 0.5f, 0.5f, 1};
    Color hasGotColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<Text> progressText;
    Ref<Slider> progress;
    Ref<Image> icon;
    std::vector<Asset<Texture>> icons;  ///< From id 1 on. Later ids keep the template's picture.

    static void Describe(Fields<TaskItem>& fields);

    int id() const { return m_Id; }
    int status() const { return m_Status; }
    int rewardType() const { return reward->rewardType(); }
    int rewardValue() const { return reward->value(); }

    void Init(int id, std::string text, int rewardType, int value, int status, int curValue, int needValue,
              Callback onClickGet);
    /// A row cannot be filled without its progress: this form does nothing.
    void Init(int /*id*/, const std::string& /*text*/, int /*rewardType*/, int /*value*/, int /*status*/,
              const Callback& /*onClickGet*/) {}
    void UpdateStatus(int status);
    void OnClickGet();

private:
    int m_Status = Status_CannotGet;
    int m_Id = 0;
    Callback m_OnClickGet;
};

}  // namespace ember
