/*
 * Shows the wearable parts in a 3D list and connects that list to a touch area, two buttons, a
 * name and an icon. OnStart fills the list and hands it the callbacks ShowName and Hop; from then
 * on touches flow from the touch area through ToReference into the list, and the list calls back.
 */
#include "devtools/ItemGallery.h"

#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/itemlist/RolesListLineScene.h"
#include "shell/ConstantData.h"
#include "shell/GameResourceManager.h"
#include "ui/controls/UITouchObject.h"
#include "ui/panel/PanelCommon.h"

namespace ember {
namespace {

constexpr float kHopHeight = 0.15f;
constexpr float kHopTime = 0.15f;

/// So that a drag moves the row as far in any window.
Vec2 ToReference(Vec2 screenPosition) {
    // Both axes use the ratio of the widths, so a drag keeps its direction. In a window twice the
    // default width, a drag of 200 pixels counts as 100.
    return screenPosition * (float(PanelCommon::defaultUIWidth) / float(Screen::width()));
}

}  // namespace

void ItemGallery::Describe(Fields<ItemGallery>& fields) {
    fields.Require("list", &ItemGallery::list);
    fields.Require("touchArea", &ItemGallery::touchArea);
    fields.Require("nameText", &ItemGallery::nameText);
    fields.Require("icon", &ItemGallery::icon);
    fields.Handler("Next", &ItemGallery::Next);
    fields.Handler("Previous", &ItemGallery::Previous);
}
REGISTER_COMPONENT(ItemGallery);

void ItemGallery::OnStart() {
    std::vector<ListObjData> items;
    for (const ConstPartdata& part : ConstantData::instance().partDatas) {
        // Parts whose model does not load are left out, so a place in the list is not a place in
        // partDatas.
        if (GameResourceManager::LoadPartModel(NameOf(part.name)))
            items.push_back({part.itemId});
    }
    list->Init(items, 0, Bind(&ItemGallery::ShowName), Bind(&ItemGallery::Hop), Bind([this] { ShowName(0); }));

    // The first callback starts the press and the drag from the same point. All positions are
    // converted, so that the list compares like with like.
    touchArea->AddListener(Bind([this](Vec2 position) {
                               list->OnPointerDownBegin(ToReference(position));
                               list->OnDragBegin(ToReference(position));
                           }),
                           Bind([this](Vec2 position) { list->OnPointerDown(ToReference(position)); }),
                           Bind([this](Vec2 position) { list->OnDrag(ToReference(position)); }),
                           Bind([this](Vec2 position) { list->OnPointerUp(ToReference(position)); }));
}

void ItemGallery::Next() {
    list->MoveToNext();
}

void ItemGallery::Previous() {
    list->MoveToPre();
}

// The index is a place in the list's dataArr; the item's id is looked up there and gives both the
// name and the icon.
void ItemGallery::ShowName(int index) {
    const int id = list->dataArr.at(index).id;
    nameText->setText(NameOf(PartObjItem(id)));
    icon->setSprite(GameResourceManager::LoadItemIcon(id));
}

// Sends the current item up by kHopHeight and hands over the way back as the follow-up. Both
// targets are worked out from startPos, not from where the item is, so repeated taps do not add
// height. The item is captured, so the same one lands even if the current item changes meanwhile.
void ItemGallery::Hop() {
    const Ref<ListObj> item = list->curRole();
    const auto land = item->Bind(
        [item, list = list] { list->transformAnim().MoveTo(item->transform(), item->startPos, kHopTime, {}, true); });
    list->transformAnim().MoveTo(item->transform(), item->startPos + kUp * kHopHeight, kHopTime, land, true);
}

}  // namespace ember
