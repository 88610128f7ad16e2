#pragma once

#include "platform/widgets/Canvas.h"
#include "support/Finger.h"
#include "support/WorldTest.h"

namespace ember {

/// The screen is 540 x 960, so a canvas unit is half a pixel.
class WidgetTest : public WorldTest {
protected:
    /// An overlay canvas with these children, a YAML list.
    void Show(const std::string& children) {
        m_Canvas =
            Spawn("{Canvas: {}, CanvasScaler: {}, GraphicRaycaster: {}, children: " + children + "}")->Get<Canvas>();
        RunFrames();
    }

    template <class T>
    T& At(std::string_view path) const {
        return *m_Canvas->transform().Find(path)->Get<T>();
    }

    testing::AssertionResult IsAt(std::string_view name, Vec2 pixels) const {
        return Near({Finger::CenterOf(name), 0}, {pixels, 0}, 0.05f);
    }

    Ref<Canvas> m_Canvas;
    Finger m_Finger;
};

}  // namespace ember
