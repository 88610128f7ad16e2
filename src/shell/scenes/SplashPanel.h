#pragma once

#include "platform/content/Asset.h"
#include "ui/navigation/ViewController.h"

namespace ember {

class Image;
class QTransformAnim;
class QUIAnimTools;
class Texture;

struct LaunchImage {
    Asset<Texture> sprite;
    float showTime = 0;  ///< Real seconds before it begins to fade.

    static void Describe(Fields<LaunchImage>& fields);
};

/// Shows launch images one after another, each fading in, growing and fading out.
class SplashPanel : public Component {
public:
    Ref<Image> splashImg;
    std::vector<LaunchImage> launchImages;

    static void Describe(Fields<SplashPanel>& fields);

    void Init(Action onEnd);
    /// Starts the panel's own images over, unless `images` is empty.
    void ShowLaunchImg(const std::vector<LaunchImage>& images, int index);

private:
    void OnStart() override;
    void OnFrame() override;

    void BeginNextImage();
    void FadeOut();

    int m_Index = -1;
    bool m_InAnim = false;
    bool m_FadingOut = false;
    float m_BeginTime = 0;
    Action m_OnEnd;
    Ref<QUIAnimTools> m_UIAnimTools;
    Ref<QTransformAnim> m_TransformAnim;
};

/// The screen that shows the splash.
class SplashSceneDisplayController : public ViewController {
public:
    std::string loadingPath;  ///< Of a template to show once the splash is over.

    static void Describe(Fields<SplashSceneDisplayController>& fields);

    void WillLoadView() override;
    void WillHideView() override;

private:
    void OnSplashEnd();

    Ref<SplashPanel> m_Panel;
    Ref<SceneObject> m_Loading;
};

}  // namespace ember
