/*
 * Turns a row of toggles into one choice, reported as an id. A change made by the player goes from
 * the toggle to its item's OnToggleValueChange, then to the group's OnSelect and on to onSelect.
 * InCodeSetIsOn stops that path at the item while code is making the change. The group's Init must
 * run before choices are heard, since it gives the items their callback.
 */
#include "ui/controls/ListTogglesGroup.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace ember {

namespace {

/// Seconds after an item's creation in which its changes count as setting up.
constexpr float kSettleTime = 0.5f;

}  // namespace

void ListToggleItem::Describe(Fields<ListToggleItem>& fields) {
    fields.Add("id", &ListToggleItem::id);
    fields.Add("titleText", &ListToggleItem::titleText);
}
REGISTER_COMPONENT(ListToggleItem);

void ListToggleItem::OnCreate() {
    // Calling toggle() fills m_Toggle, so the code behind the test can use the field directly.
    if (toggle())
        m_Toggle->onValueChanged.Add(Bind(&ListToggleItem::OnToggleValueChange));
    CachedInChildren(titleText);
    InCodeSetIsOn = true;
    CallAfter(kSettleTime, Bind([this] { InCodeSetIsOn = false; }));
}

Ref<Toggle> ListToggleItem::toggle() {
    return Cached(m_Toggle);
}

// Goes through the virtual overload with a title, so a subclass that overrides that one is reached
// from here too.
void ListToggleItem::Init(Ref<ToggleGroup> group, int newId, Callback onValueChange) {
    Init(group, newId, std::string(), std::move(onValueChange));
}

void ListToggleItem::Init(Ref<ToggleGroup> group, int newId, std::string titleName, Callback onValueChange) {
    id = newId;
    if (titleText && !titleName.empty())
        titleText->setText(std::move(titleName));
    Init(group, std::move(onValueChange));
}

void ListToggleItem::Init(Ref<ToggleGroup> group, Callback onValueChange) {
    if (toggle())
        m_Toggle->setGroup(group);
    Init(std::move(onValueChange));
}

std::string ListToggleItem::title() const {
    return titleText ? titleText->text() : std::string();
}

bool ListToggleItem::isOn() {
    return toggle() && m_Toggle->isOn();
}

void ListToggleItem::setIsOn(bool on) {
    if (!toggle() || m_Toggle->isOn() == on)
        return;
    // The flag covers just this call, so it silences a change callback that the toggle makes from
    // within setIsOn.
    InCodeSetIsOn = true;
    m_Toggle->setIsOn(on);
    InCodeSetIsOn = false;
}

void ListToggleItem::SetInteractable(bool interact) {
    if (toggle())
        m_Toggle->setInteractable(interact);
}

// The hook runs before the filter. A move from one toggle to another is reported once, by the one
// that goes on.
void ListToggleItem::OnToggleValueChange(bool isOn) {
    _OnToggleValueChange(isOn);
    if (isOn && !InCodeSetIsOn)
        Call(m_OnValueChange, id);
}

void ListTogglesGroup::Describe(Fields<ListTogglesGroup>& fields) {
    fields.Add("toggleItems", &ListTogglesGroup::toggleItems);
}
REGISTER_COMPONENT(ListTogglesGroup);

Ref<ToggleGroup> ListTogglesGroup::group() {
    return Cached(m_Group);
}

void ListTogglesGroup::Init(ListToggleItem::Callback onSelected, const std::vector<int>& valuesList, int defaultValue) {
    // Ids must be in place before the default is looked up. Three items with the values 5 and 9
    // get the ids 5, 9 and 2.
    for (std::size_t i = 0; i < toggleItems.size(); ++i)
        toggleItems[i]->id = i < valuesList.size() ? valuesList[i] : int(i);
    Init(std::move(onSelected), defaultValue);
}

void ListTogglesGroup::Init(ListToggleItem::Callback onSelected, int defaultValue) {
    onSelect = std::move(onSelected);
    for (const Ref<ListToggleItem>& item : toggleItems)
        item->Init(group(), Bind(&ListTogglesGroup::OnSelect));
    // Clears any earlier choice, so that a default that matches no id leaves nothing chosen.
    for (const Ref<ListToggleItem>& item : toggleItems)
        item->setIsOn(false);

    // Among items with the same id, the first is taken.
    const auto chosen = std::ranges::find(toggleItems, defaultValue, &ListToggleItem::id);
    if (chosen != toggleItems.end()) {
        (*chosen)->setIsOn(true);
        // setIsOn reports nothing, so the default has to be reported here.
        OnSelect(defaultValue);
    }
}

}  // namespace ember
