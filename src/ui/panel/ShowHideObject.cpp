/*
 * Keeps the wanted state of a widget group and leaves the animation to the subclass. The flag is
 * set before the fade starts, so isShowing says nothing about a fade being finished. The alpha
 * version stores the alphas of its graphics at creation, before a fade has changed them, and fades
 * back to those.
 */
#include "ui/panel/ShowHideObject.h"

#include "platform/content/Fields.h"

namespace ember {

void ShowHideObject::Describe(Fields<ShowHideObject>& fields) {
    fields.Add("isShowing", &ShowHideObject::isShowing);
    fields.Add("showAnimTime", &ShowHideObject::showAnimTime);
    fields.Add("hideAnimTime", &ShowHideObject::hideAnimTime);
}

void ShowHideObject::Show(Action onEnd) {
    isShowing = true;
    _Show(std::move(onEnd));
}

void ShowHideObject::Hide(Action onEnd) {
    isShowing = false;
    _Hide(std::move(onEnd));
}

REGISTER_COMPONENT(AlphaShowHideUI);

void AlphaShowHideUI::OnCreate() {
    GetOrAdd<QUIAnimTools>();
    QUIAnimTools::GetImgTxtAlpha(*this, imgAlphas, txtAlphas, rawAlphas, tmptxtAlphas);
}

void AlphaShowHideUI::SetAlpha(float alpha) {
    QUIAnimTools::SetImgTxtAlpha(this, alpha);
}

void AlphaShowHideUI::_Show(Action onEnd) {
    const Ref<QUIAnimTools> tool = GetOrAdd<QUIAnimTools>();
    // Runs before the activity check, so each fade-in starts from 0.
    SetAlpha(0);
    if (object().activeInHierarchy())
        tool->UIAlpha(this, imgAlphas, txtAlphas, rawAlphas, tmptxtAlphas, showAnimTime, std::move(onEnd));
}

void AlphaShowHideUI::_Hide(Action onEnd) {
    const Ref<QUIAnimTools> tool = GetOrAdd<QUIAnimTools>();
    if (object().activeInHierarchy())
        tool->UIAlpha(this, 0, hideAnimTime, std::move(onEnd));
}

}  // namespace ember
