/*
 * Runs pads that take melt until a set amount is paid. WidgetInfo hands trigger touches to
 * OnInfoTrigger, which moves melt from the player into the stored amount; once that is full, OnDie
 * calls the subclass's OnFull and deactivates the pad. The smelter pad builds its preference key
 * from the smelter's id and answers OnFull by unlocking that smelter.
 */
#include "levelend/economy/Widget.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/Smelter.h"
#include "levelend/economy/WidgetInfo.h"
#include "platform/content/Fields.h"
#include "shell/GameResourceManager.h"

namespace ember {

void Widget::Describe(Fields<Widget>& fields) {
    fields.Add("widgetInfo", &Widget::widgetInfo);
    fields.Add("maxValue", &Widget::maxValue);
}

void Widget::OnStart() {
    // Init must precede full(), as it supplies the key and the maximum that full() compares.
    CachedInChildren(widgetInfo)->Init(GetKey(), maxValue, Bind(&Widget::OnInfoTrigger));
    // A pad paid off earlier reads as full from its preference and takes effect without the
    // animation.
    if (widgetInfo->full())
        OnDie(false);
}

void Widget::OnInfoTrigger(Collider& collider) {
    const Ref<Player> player = AcceptPour(collider, m_LastTriggerPlayerTime);
    if (!player)
        return;
    // Takes no more than the pad still lacks: with 30 melt, a maximum of 20 and 6 paid, it takes
    // 14.
    const int amount = std::min(player->curMeltValue(), maxValue - widgetInfo->curValue());
    player->UseMelt(amount, transform().position());
    widgetInfo->Add(amount);
    GameDebug::Log(Format("part widget add value:{0}", amount));
    if (!widgetInfo->full())
        return;
    AudioController::instance().PlayBattleSound(Audio::sound_put_up, transform().position());
    SpawnEffect(GameResourceManager::upgradeFxPath, transform().parent(), transform().position());
    OnDie(true);
}

void Widget::OnDie(bool anim) {
    if (anim) {
        // The callback re-enters with false, so OnFull waits for the animation and is not run
        // twice.
        PopOut(mBattleController()->transformAnim(), transform(), Bind([this] { OnDie(false); }));
        return;
    }
    OnFull();
    object().SetActive(false);
}

REGISTER_COMPONENT(SmelterUnlcokWidget);

std::string SmelterUnlcokWidget::SmelterUnlockKey(int smelterId) {
    return Format("Smelter_{0}", smelterId);
}

std::string SmelterUnlcokWidget::SmelterGenGoldKey(int smelterId) {
    return Format("Smelter_Gen_Gold_{0}", smelterId);
}

void SmelterUnlcokWidget::OnCreate() {
    CachedInParents(m_Smelter);
}

void SmelterUnlcokWidget::Init() {
    // Moved beside its smelter, because below it the pad would vanish with the locked smelter. The
    // lookup has to come before the move; later calls use the cached m_Smelter.
    transform().SetParent(CachedInParents(m_Smelter)->transform().parent());
    (m_Smelter->unlock ? object() : m_Smelter->object()).SetActive(false);
}

int SmelterUnlcokWidget::smelterId() const {
    return m_Smelter->smelterId;
}

void SmelterUnlcokWidget::OnFull() {
    constexpr float kAppearDelay = 0.2f;
    DoActionDelay::DelayAction(kAppearDelay, Bind([this] {
                                   PopIn(mBattleController()->transformAnim(), m_Smelter->transform());
                                   m_Smelter->Unlock();
                               }));
}

}  // namespace ember
