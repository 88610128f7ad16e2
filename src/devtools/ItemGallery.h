#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Image;
class RolesListLineScene;
class Text;
class UITouchObject;

/// Fills a 3D list with all that a giant can wear, and works it from a panel. A tap makes the current item hop.
class ItemGallery : public Component {
public:
    Ref<RolesListLineScene> list;
    Ref<UITouchObject> touchArea;
    Ref<Text> nameText;
    Ref<Image> icon;

    static void Describe(Fields<ItemGallery>& fields);

    void Next();
    void Previous();

private:
    void OnStart() override;

    void ShowName(int index);
    void Hop();
};

}  // namespace ember
