#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Smelter;
class WidgetInfo;

/// A pad that takes the player's melt until it is paid, then has its effect and goes.
class Widget : public ViewEntity {
public:
    Ref<WidgetInfo> widgetInfo;  ///< The first among the children when unset.
    int maxValue = 0;

    static void Describe(Fields<Widget>& fields);

    /// The preference that holds what has been paid.
    virtual std::string GetKey() const = 0;
    void OnInfoTrigger(Collider& collider);
    void OnDie(bool anim);

protected:
    void OnStart() override;
    /// Also runs at the start of every later level.
    virtual void OnFull() = 0;

private:
    float m_LastTriggerPlayerTime = 0;
};

/// The pad that stands in for a locked smelter. Content puts it below that smelter.
class SmelterUnlcokWidget : public Widget {
public:
    static std::string SmelterUnlockKey(int smelterId);
    static std::string SmelterGenGoldKey(int smelterId);

    /// Leaves either the pad or its smelter showing.
    void Init();
    int smelterId() const;
    std::string GetKey() const override { return SmelterUnlockKey(smelterId()); }

private:
    void OnCreate() override;
    void OnFull() override;

    Ref<Smelter> m_Smelter;
};

}  // namespace ember
