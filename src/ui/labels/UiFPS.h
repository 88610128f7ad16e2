#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Text;

/// Writes the frame rate on a text.
class UiFPS : public Component {
public:
    static void Describe(Fields<UiFPS>& fields);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Text> m_Text;
    float m_UpdateTime = 0.5f;
    float m_CurTime = 0;
    int m_LastFrameCount = 0;
};

}  // namespace ember
