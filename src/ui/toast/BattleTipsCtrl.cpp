/*
 * Arbitrates between toasts that share one screen slot, keyed by id in a WidgetCache. ShowTips
 * first looks for a reason to refuse, then fades out the others, and only then reuses or creates
 * its own. An entry stays in the dictionary while its toast fades, so Showing tests the toast's
 * flag as well as the entry.
 */
#include "ui/toast/BattleTipsCtrl.h"

#include "platform/content/Fields.h"
#include "ui/toast/ToastTips.h"
#include "ui/toast/WidgetCache.h"

namespace ember {

void BattleTipsCtrl::Describe(Fields<BattleTipsCtrl>& fields) {
    fields.Require("battleTipsPref", &BattleTipsCtrl::battleTipsPref);
}
REGISTER_COMPONENT(BattleTipsCtrl);

void BattleTipsCtrl::OnStart() {
    SetActive(battleTipsPref, false);
}

WidgetCache& BattleTipsCtrl::widgetCache() {
    if (!m_WidgetCache)
        m_WidgetCache = GetOrAdd<WidgetCache>();
    return *m_WidgetCache;
}

Ref<ToastTips> BattleTipsCtrl::Showing(const std::string& tipsId) {
    const WidgetCache::Dict& toasts = widgetCache().GetDict<ToastTips>();
    const auto entry = toasts.find(tipsId);
    if (entry == toasts.end() || !entry->second)
        return {};
    const Ref<ToastTips> toast = entry->second->Get<ToastTips>();
    return toast->isShowing() ? toast : nullptr;
}

Ref<ToastTips> BattleTipsCtrl::ShowTips(const std::string& tipsId, int priority, std::string content) {
    if (destroyed())
        return {};
    WidgetCache::Dict& toasts = widgetCache().GetDict<ToastTips>();
    for (const auto& [id, widget] : toasts) {
        // Only a strictly higher priority refuses: against a showing 5, a request of 3 fails and
        // one of 5 replaces it. This loop ends before anything is hidden, so a refusal changes
        // nothing.
        if (const Ref<ToastTips> other = Showing(id); other && id != tipsId && other->Priority > priority)
            return {};
    }
    for (const auto& [id, widget] : toasts) {
        // Hiding leaves the entry in place, which keeps this iteration valid.
        if (id != tipsId)
            HideTips(id);
    }
    if (const Ref<ToastTips> showing = Showing(tipsId))
        return showing;

    // One that is fading out under this id is about to destroy itself, and cannot be shown again.
    toasts.erase(tipsId);
    bool isNew = false;
    const Ref<SceneObject> widget = widgetCache().GetCache<ToastTips>(battleTipsPref, tipsId, isNew);
    widget->transform().SetParent(transform(), Keep::Local);
    widget->transform().setLocalPosition(Vec3(0));
    const Ref<ToastTips> toast = widget->Get<ToastTips>();
    toast->Show();
    toast->Priority = priority;
    toast->SetContent(std::move(content));
    return toast;
}

void BattleTipsCtrl::HideTips(const std::string& tipsId) {
    if (const Ref<ToastTips> toast = Showing(tipsId))
        toast->Hide();
}

}  // namespace ember
