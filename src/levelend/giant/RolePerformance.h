#pragma once

#include "platform/scene/Component.h"
#include "shell/ConstantData.h"

namespace ember {

class AssemblerCtrl;
class PartObj;

/// Makes the assembled model beside it show off its items, one after another.
class RolePerformance : public Component {
public:
    float performInderval = 6;  ///< Seconds since the last show of any model.

    static void Describe(Fields<RolePerformance>& fields);
    /// Whether the item fits that body part.
    static bool CheckPartFunc(BodyPart curBodyPart, int curItemId);
    /// Plays one show, and makes all models wait for their next.
    static void ShowOff(const AssemblerCtrl& assembler, PartObj& part, BodyPart bodyPart, float animTime);

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_CurPartIndex = 0;
    Ref<AssemblerCtrl> m_Assembler;
};

}  // namespace ember
