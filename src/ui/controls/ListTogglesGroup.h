#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Text;
class Toggle;
class ToggleGroup;

/// One toggle of a list. It reports its id when the player switches it on, and never when code does.
class ListToggleItem : public Component {
public:
    using Callback = std::function<void(int id)>;

    int id = 0;
    Ref<Text> titleText;         ///< By default the first text below.
    bool InCodeSetIsOn = false;  ///< While set, nothing is reported.

    static void Describe(Fields<ListToggleItem>& fields);

    virtual void Init(Ref<ToggleGroup> group, int newId, Callback onValueChange);
    /// An empty title leaves the label as it is.
    virtual void Init(Ref<ToggleGroup> group, int newId, std::string titleName, Callback onValueChange);
    void Init(Ref<ToggleGroup> group, Callback onValueChange);
    void Init(Callback onValueChange) { m_OnValueChange = std::move(onValueChange); }
    virtual void Clear() { m_OnValueChange = {}; }

    std::string title() const;
    bool isOn();
    void setIsOn(bool on);
    void SetInteractable(bool interact);
    void OnToggleValueChange(bool isOn);

protected:
    void OnCreate() override;
    void OnRemove() override { Clear(); }
    /// Hears every change, from code too.
    virtual void _OnToggleValueChange(bool /*isOn*/) {}

private:
    Ref<Toggle> toggle();

    Ref<Toggle> m_Toggle;
    Callback m_OnValueChange;
};

/// Toggles of which one is on, each with an id. A ToggleGroup sits on the same object.
class ListTogglesGroup : public Component {
public:
    std::vector<Ref<ListToggleItem>> toggleItems;
    ListToggleItem::Callback onSelect;

    static void Describe(Fields<ListTogglesGroup>& fields);

    Ref<ToggleGroup> group();

    /// Switches on the item with the default id and reports it. When no item has that id, none is on.
    void Init(ListToggleItem::Callback onSelected, int defaultValue);
    /// Gives the items these ids first. One past the end of the list takes its index.
    void Init(ListToggleItem::Callback onSelected, const std::vector<int>& valuesList, int defaultValue);
    void OnSelect(int id) { Call(onSelect, id); }

private:
    Ref<ToggleGroup> m_Group;
};

}  // namespace ember
