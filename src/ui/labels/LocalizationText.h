#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshText;
class Text;

/// Fills the label on its object from the text table, whenever it becomes active. With a key that the table lacks,
/// the label keeps its text.
class LocalizationText : public Component {
public:
    std::string key;

    static void Describe(Fields<LocalizationText>& fields);

private:
    void OnActivate() override;

    Ref<Text> m_Text;
    Ref<MeshText> m_TMText;
};

/// Gives the text on its object the font of the player's language.
class TextFont : public Component {
public:
    Ref<Text> text();

private:
    void OnStart() override;

    Ref<Text> m_Text;
};

}  // namespace ember
