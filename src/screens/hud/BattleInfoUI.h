#pragma once

#include "ui/panel/ShowHideObject.h"

namespace ember {

class Player;

/// From a position in the level to one in the UI camera's world, where the offset is added.
using WorldToUIPosFunc = std::function<Vec3(const Vec3& worldPos, const Vec3& offset)>;

/// A widget that stays over something in the level.
class BattleInfoUI : public AlphaShowHideUI {
public:
    /// The offset is in the reference's own space.
    virtual void Init(Ref<Transform> refer, WorldToUIPosFunc worldToUIPosFunc, const Vec3& offset);

protected:
    BattleInfoUI() = default;

    Vec3 m_Offset{0};
    WorldToUIPosFunc m_WorldToUIPosFunc;

private:
    void OnFrame() override;

    Ref<Transform> m_Reference;
};

/// A gain or a loss that floats over something for a second.
class NumInfoUi : public BattleInfoUI {
public:
    Color addColor = kWhite;
    Color minusColor{1, 0, 0, 1};
    Ref<Text> numText;

    static void Describe(Fields<NumInfoUi>& fields);

    using BattleInfoUI::Init;
    /// The offset and the end of the rise are in the UI camera's world.
    void Init(int showNum, Ref<Transform> refer, WorldToUIPosFunc func, const Vec3& offset, bool moveUp,
              const Vec3& moveTargetUVPos, bool follow);

private:
    void OnStart() override;

    void PlaceOver(const Transform& refer);
    Routine UpdatePos(Ref<Transform> refer);
    Routine PlayRectMove(Ref<Transform> refer, float time, Vec3 target);

    Curve m_Curve = Curve::EaseInOut();
    Vec3 m_TargetUVPos{0};
};

/// The label that follows a character.
class PlayerInfo : public BattleInfoUI {
public:
    Ref<Text> titleText;

    static void Describe(Fields<PlayerInfo>& fields);

    using BattleInfoUI::Init;
    void Init(float health, Ref<Transform> refer, WorldToUIPosFunc world2UIPos, const Vec3& offset);

private:
    Ref<Player> m_Player;
};

}  // namespace ember
