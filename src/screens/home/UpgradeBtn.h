#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MGameUser;
class Player;
class Text;

/// Sells the next level of a lasting upgrade, for coins or else for a video, and gives it to the waiting runner.
class UpgradeBtn : public Component {
public:
    Ref<Text> lvText;
    Ref<Text> priceText;
    Ref<SceneObject> mask;  ///< The video offer, shown while the coins do not reach.

    static void Describe(Fields<UpgradeBtn>& fields);

    MGameUser& gameUser() const;

    void InitUI();
    /// The click handler.
    void OnUpgradeJumpPower();
    void OnUpgrade(bool ad);

private:
    virtual int storedLevel() const = 0;
    /// Answers the level afterwards.
    virtual int RaiseLevel(bool ad) const = 0;
    virtual float BonusOf(int level) const = 0;
    virtual void AddBonus(Player& player, float bonus) const = 0;
    /// Whether the price's group is hidden while the video is offered, and not just covered by the mask.
    virtual bool hidesPrice() const { return true; }

    void OnStart() override { InitUI(); }
    void OnFrame() override;

    int price() const;
    bool affordable() const;
};

class LengthUpgradeBtn : public UpgradeBtn {
    int storedLevel() const override;
    int RaiseLevel(bool ad) const override;
    float BonusOf(int level) const override;
    void AddBonus(Player& player, float bonus) const override;
    bool hidesPrice() const override { return false; }
};

class RadiusUpgradeBtn : public UpgradeBtn {
    int storedLevel() const override;
    int RaiseLevel(bool ad) const override;
    float BonusOf(int level) const override;
    void AddBonus(Player& player, float bonus) const override;
};

class SpeedUpgradeBtn : public UpgradeBtn {
    int storedLevel() const override;
    int RaiseLevel(bool ad) const override;
    float BonusOf(int level) const override;
    void AddBonus(Player& player, float bonus) const override;
};

}  // namespace ember
