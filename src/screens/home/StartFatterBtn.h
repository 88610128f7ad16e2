#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MBattleController;

/// The start boost: a thicker and longer nail for a video, once in a level.
class StartFatterBtn : public Component {
public:
    static void Describe(Fields<StartFatterBtn>& fields);

    Ref<ember::MBattleController> MBattleController();
    void OnClick();
    void DoFatter();

private:
    void OnStart() override;

    /// The level that has had its boost. The button cannot keep that itself: a visit to the shop makes a new one.
    static inline Ref<ember::MBattleController> s_Boosted;
    Ref<ember::MBattleController> mBattleController;
};

}  // namespace ember
