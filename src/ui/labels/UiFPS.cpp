/*
 * Sets the target frame rate at the start, then counts frames over each period of m_UpdateTime and
 * writes the resulting rate on the text.
 */
#include "ui/labels/UiFPS.h"

#include "platform/content/Fields.h"
#include "platform/services/Device.h"
#include "platform/widgets/Text.h"

namespace ember {

void UiFPS::Describe(Fields<UiFPS>& fields) {
    fields.Add("text", &UiFPS::m_Text);
}
REGISTER_COMPONENT(UiFPS);

void UiFPS::OnStart() {
    Device::setTargetFrameRate(Time::kFramesPerSecond);
    Cached(m_Text);
    // This frame is the first that the count takes in.
    m_LastFrameCount = Time::frameCount() - 1;
}

void UiFPS::OnFrame() {
    m_CurTime += Time::deltaTime();
    if (m_CurTime < m_UpdateTime)
        return;
    m_CurTime = 0;
    // The exchange also starts the next period. With a period of 0.5, 15 counted frames are shown
    // as 30.
    const int frames = Time::frameCount() - std::exchange(m_LastFrameCount, Time::frameCount());
    if (m_Text)
        m_Text->setText(std::to_string(int(float(frames) / m_UpdateTime)));
}

}  // namespace ember
