#pragma once

#include "platform/scene/Component.h"

namespace ember {

class IronItem;
class QTransformAnim;

/// A field of ore. When enough of it has been taken, it grows back to the number of pieces that it started with.
class IronAreaManager : public Component {
public:
    Ref<Transform> leftDown;  ///< With rightTop, the area where new ore appears.
    Ref<Transform> rightTop;
    std::vector<Ref<IronItem>> prefs;
    float minDis = 0.2f;  ///< Neither this nor maxDis spaces the ore, which lies at random.
    float maxDis = 0.8f;
    float genInterval = 0.3f;     ///< Seconds between two new pieces.
    float toGenItemsRate = 0.8f;  ///< The share of the starting pieces below which it refills.
    std::vector<Ref<IronItem>> items;

    static void Describe(Fields<IronAreaManager>& fields);

    int minItems() const { return int(toGenItemsRate * float(m_OriginItemsCount)); }
    QTransformAnim& TransformAnim();

    void DoOnItemBeGet(IronItem& item);
    void CheckGen();
    void GenItem();

private:
    void OnStart() override;
    void OnFrame() override;
    void Adopt(Ref<IronItem> item);

    float m_LastGenTime = 0;
    int m_OriginItemsCount = 0;
    bool m_ToGen = false;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
