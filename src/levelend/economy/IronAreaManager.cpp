/*
 * Keeps a field stocked with ore. The starting pieces and the new ones pass through Adopt, which
 * lists them and hooks their pickup. A pickup leads to CheckGen, which decides whether OnFrame
 * goes on adding pieces, one per interval.
 */
#include "levelend/economy/IronAreaManager.h"

#include "core/RealRandom.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/IronItem.h"
#include "platform/content/Fields.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {

void IronAreaManager::Describe(Fields<IronAreaManager>& fields) {
    fields.Add("leftDown", &IronAreaManager::leftDown);
    fields.Add("rightTop", &IronAreaManager::rightTop);
    fields.Require("prefs", &IronAreaManager::prefs);
    fields.Add("minDis", &IronAreaManager::minDis);
    fields.Add("maxDis", &IronAreaManager::maxDis);
    fields.Add("genInterval", &IronAreaManager::genInterval);
    fields.Add("toGenItemsRate", &IronAreaManager::toGenItemsRate);
}
REGISTER_COMPONENT(IronAreaManager);

void IronAreaManager::OnStart() {
    for (const Ref<IronItem>& item : GetAllInChildren<IronItem>())
        Adopt(item);
    m_OriginItemsCount = int(items.size());
}

void IronAreaManager::OnFrame() {
    if (m_ToGen && Time::time() - m_LastGenTime > genInterval) {
        m_LastGenTime = Time::time();
        GenItem();
    }
}

QTransformAnim& IronAreaManager::TransformAnim() {
    return AddOnce(m_TransformAnim);
}

void IronAreaManager::Adopt(Ref<IronItem> item) {
    item->onGet = Bind(&IronAreaManager::DoOnItemBeGet);
    items.push_back(item);
}

void IronAreaManager::DoOnItemBeGet(IronItem& item) {
    std::erase(items, Ref(item));
    CheckGen();
}

void IronAreaManager::CheckGen() {
    std::erase(items, nullptr);
    // The threshold depends on the current state: a field of 10 at a rate of 0.8 begins to refill
    // when 7 are left, and goes on until there are 10 again. With minItems alone, it would stop at
    // 8.
    m_ToGen = int(items.size()) < (m_ToGen ? m_OriginItemsCount : minItems());
}

void IronAreaManager::GenItem() {
    if (!leftDown || !rightTop)
        return;
    const RealRandom dice;
    const Ref<IronItem> item = Instantiate(prefs[dice.Random(0, int(prefs.size()))], transform());
    const Vec3 low = leftDown->position();
    const Vec3 high = rightTop->position();
    // The markers bound x and z, while the height is the area's own.
    item->transform().setPosition(
        {RandomHundredth(low.x, high.x), transform().position().y, RandomHundredth(low.z, high.z)});
    item->transform().setLocalEulerAngles(kUp * float(dice.Random(0, 360)));
    Adopt(item);
    // The new piece is already listed, so this check counts it and can end the refill.
    CheckGen();
}

}  // namespace ember
