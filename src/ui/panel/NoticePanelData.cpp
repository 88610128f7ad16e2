/*
 * Builds the dialog's data through a chain of constructors, in which the shorter ones fill in
 * defaults and pass on to a longer one, and lets Init refill an existing object.
 */
#include "ui/panel/NoticePanelData.h"

#include "core/Localization.h"

namespace ember {

// The button texts cross over: cancelText goes to the left button and confirmText to the right.
// The two flags keep their defaults.
NoticePanelData::NoticePanelData(std::string titleText, std::string text, std::string secondText,
                                 std::string confirmText, std::string cancelText, Action confirm, Action cancel)
    : title(std::move(titleText)), content(std::move(text)), secondContent(std::move(secondText)),
      btnLeftTxt(std::move(cancelText)), btnRightTxt(std::move(confirmText)), onConfirm(std::move(confirm)),
      onCancel(std::move(cancel)) {}

NoticePanelData::NoticePanelData(std::string titleText, std::string text, std::string confirmText,
                                 std::string cancelText, Action confirm, Action cancel, bool closes)
    : NoticePanelData(std::move(titleText), std::move(text), std::string(), std::move(confirmText),
                      std::move(cancelText), std::move(confirm), std::move(cancel)) {
    // Set in the body, as a delegating constructor can't initialise members as well.
    selfClose = closes;
}

// The empty cancel text makes this a notice with one button.
NoticePanelData::NoticePanelData(std::string titleText, std::string text, std::string buttonText, Action confirm)
    : NoticePanelData(std::move(titleText), std::move(text), std::move(buttonText), std::string(), std::move(confirm),
                      Action()) {}

NoticePanelData::NoticePanelData(std::string text, Action confirm)
    : NoticePanelData(Localization::instance().GetValue("news"), std::move(text),
                      Localization::instance().GetValue("confirm"), std::move(confirm)) {}

void NoticePanelData::Init(std::string titleText, std::string text, std::string secondText, std::string confirmText,
                           std::string cancelText, Action confirm, Action cancel, bool closes, bool messageOnly) {
    *this = NoticePanelData(std::move(titleText), std::move(text), std::move(secondText), std::move(confirmText),
                            std::move(cancelText), std::move(confirm), std::move(cancel));
    // The assignment above has put both flags back to their defaults, so they must be set after
    // it.
    selfClose = closes;
    onlyMsg = messageOnly;
}

}  // namespace ember
