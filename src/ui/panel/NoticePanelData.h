#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace ember {

/// What the notice dialog shows and does.
struct NoticePanelData {
    std::string title;
    std::string content;
    std::string secondContent;  ///< Never shown.
    std::string btnLeftTxt;     ///< Of the cancel button, which is hidden without one.
    std::string btnRightTxt;    ///< Of the confirm button.
    Action onConfirm;
    Action onCancel;
    bool selfClose = true;  ///< Either button hides the dialog.
    bool onlyMsg = false;   ///< The content alone, with no title and no buttons.

    NoticePanelData(std::string titleText, std::string text, std::string secondText, std::string confirmText,
                    std::string cancelText, Action confirm, Action cancel);
    NoticePanelData(std::string titleText, std::string text, std::string confirmText, std::string cancelText,
                    Action confirm, Action cancel, bool closes = true);
    NoticePanelData(std::string titleText, std::string text, std::string buttonText, Action confirm);
    /// These two take the title and the button's text from the text table.
    explicit NoticePanelData(std::string text, Action confirm = {});
    /// A template, as a lambda would otherwise convert to the bool.
    template <std::same_as<bool> Bool>
    NoticePanelData(std::string text, Bool messageOnly) : NoticePanelData(std::move(text)) {
        onlyMsg = messageOnly;
    }

    void Init(std::string titleText, std::string text, std::string secondText, std::string confirmText,
              std::string cancelText, Action confirm, Action cancel, bool closes, bool messageOnly);
};

}  // namespace ember
