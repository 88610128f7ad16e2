#pragma once

#include "ui/tween/QUIAnimTools.h"

namespace ember {

/// A group of widgets that is shown and hidden again and again.
class ShowHideObject : public Component {
public:
    bool isShowing = false;
    float showAnimTime = 0.2f;
    float hideAnimTime = 0.2f;

    static void Describe(Fields<ShowHideObject>& fields);

    virtual void Show(Action onEnd = {});
    virtual void Hide(Action onEnd = {});

protected:
    virtual void _Show(Action onEnd) = 0;
    virtual void _Hide(Action onEnd) = 0;
};

/// Fades between nothing and the alphas that it was created with. While inactive it starts no fade and never calls
/// back.
class AlphaShowHideUI : public ShowHideObject {
public:
    void SetAlpha(float alpha);

protected:
    void OnCreate() override;
    void _Show(Action onEnd) override;
    void _Hide(Action onEnd) override;

private:
    QUIAnimTools::Alphas imgAlphas;
    QUIAnimTools::Alphas txtAlphas;
    QUIAnimTools::Alphas rawAlphas;
    QUIAnimTools::Alphas tmptxtAlphas;
};

}  // namespace ember
