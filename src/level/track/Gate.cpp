/*
 * Runs the signs that change the nail. On start, UpdateUI writes the texts, picks the panel
 * colours and records in m_Helping whether the gate helps. On a touch, the base calls the
 * subclass's Apply, chooses effect and sound by m_Helping, and switches off the gate or its whole
 * group. Code that changes a gate's values later must call UpdateUI again, or the sign and the
 * effects stay with the old ones.
 */
#include "level/track/Gate.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/SpawnEffect.h"
#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kHundredths = 100;

const char* SizeTitle(SizeType type, bool helping) {
    if (type == SizeType::Radius)
        return helping ? "Thicker" : "Thinner";
    if (type == SizeType::Length)
        return helping ? "Longer" : "Shorter";
    // For other types the title does not tell growing from shrinking.
    return "Size";
}

}  // namespace

void Gate::Describe(Fields<Gate>& fields) {
    fields.Add("contentText", &Gate::contentText);
    fields.Add("titleText", &Gate::titleText);
    fields.Add("blueBGMat", &Gate::blueBGMat);
    fields.Add("redBGMat", &Gate::redBGMat);
    fields.Add("blueTitleBGMat", &Gate::blueTitleBGMat);
    fields.Add("redTitleBGMat", &Gate::redTitleBGMat);
    fields.Add("bg", &Gate::bg);
    fields.Add("titleBG", &Gate::titleBG);
}
REGISTER_COMPONENT(GatesParent);

void Gate::OnTouchBegin(Collider& other) {
    // Another gate of the group may have been taken in this same step.
    if (!object().activeInHierarchy())
        return;
    if (const Ref<Player> player = NailOrWeaponOwner(other))
        OnTriggerPlayer(*player);
}

void Gate::OnTriggerPlayer(Player& player) {
    Apply(player);
    const Vec3 position = transform().position();
    SpawnEffect(m_Helping ? GameResourceManager::gateGoodFX : GameResourceManager::gateBadFX, nullptr, position);
    if (!m_Helping)
        AudioController::instance().PlayBattleSound(Audio::sound_gate_bad, position);
    // Switching off the parent takes the sibling gates along, and the activity test in
    // OnTouchBegin then ignores them. A gate without a group removes only itself.
    const Ref<GatesParent> group = GetOnParent<GatesParent>();
    (group ? group->object() : object()).SetActive(false);
}

void Gate::ShowPanels(bool helping) {
    // Stored before the early return, so that a gate without panels still gets the matching
    // effect.
    m_Helping = helping;
    if (!bg || !titleBG)
        return;
    bg->setSharedMaterial(helping ? blueBGMat : redBGMat);
    titleBG->setSharedMaterial(helping ? blueTitleBGMat : redTitleBGMat);
}

void Multipler::Describe(Fields<Multipler>& fields) {
    fields.Inherit<Gate>();
    fields.Add("addValue", &Multipler::addValue);
    fields.Add("multiValue", &Multipler::multiValue);
    fields.Add("type", &Multipler::type);
    fields.Add("maxAddValue", &Multipler::maxAddValue);
}
REGISTER_COMPONENT(Multipler);

// A nonzero addValue wins over multiValue, and with both at 0 nothing happens. At a radius of 0.5,
// addValue 30 adds 0.3, multiValue 2 adds 1.0, and multiValue 8 would add 4.0 but is cut to 3.0 by
// a maxAddValue of 300. A multiValue of -2 gives -0.25. The radius is the measure even when the
// type is Length.
void Multipler::Apply(Player& player) const {
    const float radius = player.curScaleX();
    if (addValue != 0)
        player.AddScale(type, float(addValue) / kHundredths, true);
    else if (multiValue > 0)
        player.AddScale(type, std::min(radius * float(multiValue), float(maxAddValue) / kHundredths), true);
    else if (multiValue < 0)
        player.AddScale(type, radius / float(multiValue), true);
}

void Multipler::UpdateUI() {
    const bool helping = !contentText || (addValue != 0 ? addValue : multiValue) >= 0;
    // The sign shows raw hundredths, so an addValue of 30 reads "+30" and adds 0.3. A negative
    // multiValue loses its minus to the division sign. With both at 0 the text stays as it is.
    if (contentText && addValue != 0)
        contentText->setText(Format("{0:+}", addValue));
    else if (contentText && multiValue != 0)
        contentText->setText(Format("{0}{1}", helping ? "x" : "➗", std::abs(multiValue)));
    if (titleText)
        titleText->setText(SizeTitle(type, helping));
    ShowPanels(helping);
}

void TemperatureGate::Describe(Fields<TemperatureGate>& fields) {
    fields.Inherit<Gate>();
    fields.Add("addTemperature", &TemperatureGate::addTemperature);
}
REGISTER_COMPONENT(TemperatureGate);

void TemperatureGate::Apply(Player& player) const {
    player.AddTemperature(addTemperature, true);
}

void TemperatureGate::UpdateUI() {
    if (contentText && addTemperature != 0)
        contentText->setText(Format("{0:+}", addTemperature));
    // Zero counts as hurting here, while a Multipler treats it as helping.
    ShowPanels(addTemperature > 0);
}

}  // namespace ember
