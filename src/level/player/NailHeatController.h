#pragma once

#include "level/ViewEntity.h"
#include "platform/math/Color.h"

namespace ember {

class Player;
class Renderer;

/// Colours a nail, a weapon or the mould by temperature: dark, then glowing red, then yellow.
class NailHeatController : public ViewEntity {
public:
    std::vector<Ref<Renderer>> nailRenderers;       ///< All among the children when empty at the start.
    Color minColor = kBlack;                        ///< The glow when cold.
    Color maxColor{1, 0, 0, 1};                     ///< The glow from the second level on.
    Color maxMainColor = Color::FromRgb(0xFFEB04);  ///< The body from the third level on.
    int level2Temperature = 800;
    int level3Temperature = 1500;
    float progress = 0;  ///< The glow last asked for; 1 or more is full.

    static void Describe(Fields<NailHeatController>& fields);

    void UpdateHeat(int temperature, bool anim);
    /// Fades the renderers one after another, each in `time` seconds.
    Routine IERendererEmissionColor(Color targetColor, Color targetMainColor, float time);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Player> m_Player;  ///< Empty on a mould.
};

}  // namespace ember
