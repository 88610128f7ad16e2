#pragma once

#include "level/player/SizeType.h"
#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

class Material;
class MeshText;
class Player;
class Renderer;

/// A sign across the track that changes the nail which passes through it: blue when it helps, red when it hurts.
class Gate : public Component {
public:
    Ref<MeshText> contentText;
    Ref<MeshText> titleText;
    Asset<Material> blueBGMat;
    Asset<Material> redBGMat;
    Asset<Material> blueTitleBGMat;
    Asset<Material> redTitleBGMat;
    Ref<Renderer> bg;
    Ref<Renderer> titleBG;

    static void Describe(Fields<Gate>& fields);

    virtual void UpdateUI() = 0;
    /// Applies the gate, and removes it together with its alternatives.
    void OnTriggerPlayer(Player& player);

protected:
    void ShowPanels(bool helping);

private:
    virtual void Apply(Player& player) const = 0;
    void OnStart() override { UpdateUI(); }
    void OnTouchBegin(Collider& other) override;

    bool m_Helping = true;
};

/// The gate that changes the nail's size.
class Multipler : public Gate {
public:
    int addValue = 0;  ///< In hundredths. When it is 0, multiValue counts.
    /// Positive adds that many times the radius; negative takes the radius divided by it away.
    int multiValue = 0;
    SizeType type = SizeType::Radius;
    int maxAddValue = 300;  ///< The most that multiplying adds, in hundredths.

    static void Describe(Fields<Multipler>& fields);

    void UpdateUI() override;

private:
    void Apply(Player& player) const override;
};

class TemperatureGate : public Gate {
public:
    int addTemperature = 50;

    static void Describe(Fields<TemperatureGate>& fields);

    void UpdateUI() override;

private:
    void Apply(Player& player) const override;
};

/// Marks the parent of gates of which only one can be taken.
class GatesParent : public Component {};

}  // namespace ember
