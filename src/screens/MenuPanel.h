#pragma once

#include "core/ResourceManager.h"
#include "ui/navigation/ViewController.h"

namespace ember {

class PanelCommon;

/// What the displays that the home screen opens all do with their panels.
namespace MenuPanel {

/// A menu lies over the home screen, or is about to. A second finger must then neither open another nor start the run.
bool Covers(Ref<ViewController> home);

/// Makes a display's panel from a template. A missing one is logged under `name`, and gives nothing.
template <class Panel>
Ref<Panel> Open(ViewController& display, std::string_view path, std::string_view name) {
    const Ref<Panel> pref = ResourceManager::Load<Panel>(path);
    if (!pref) {
        GameDebug::LogError(Format("{0} prefab null", name));
        return {};
    }
    const Ref<Panel> panel = Instantiate(pref, display.transform());
    panel->SetViewController(display);
    return panel;
}

/// The panel outlives its fade, so from now on it lets touches through to the home screen.
void FadeOut(Ref<PanelCommon> panel);

/// Brings the home screen back, and makes its panel anew if the display had covered it.
void ReturnHome(const ViewController& display);

}  // namespace MenuPanel
}  // namespace ember
