/*
 * Two components that fit a label to the player's language. One swaps in the table's text for its
 * key at each activation, the other sets the font once at the start.
 */
#include "ui/labels/LocalizationText.h"

#include "core/Localization.h"
#include "core/ResourceManager.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Text.h"

namespace ember {

void LocalizationText::Describe(Fields<LocalizationText>& fields) {
    fields.Add("key", &LocalizationText::key);
}
REGISTER_COMPONENT(LocalizationText);

void LocalizationText::OnActivate() {
    if (key.empty())
        return;
    bool found = false;
    std::string value = Localization::instance().GetValue(key, found);
    if (!found)
        return;
    // Looked up only until one is found; when the object has both, only the plain text is written.
    if (!m_Text && !m_TMText) {
        m_Text = Get<Text>();
        m_TMText = Get<MeshText>();
    }
    if (m_Text)
        m_Text->setText(std::move(value));
    else if (m_TMText)
        m_TMText->setText(std::move(value));
}

REGISTER_COMPONENT(TextFont);

Ref<Text> TextFont::text() {
    return Cached(m_Text);
}

void TextFont::OnStart() {
    // The call to text() fills m_Text, so it has to come before the use below.
    if (Asset<Font> font = ResourceManager::LoadFont(NameOf(Localization::language())); font && text())
        m_Text->setFont(std::move(font));
}

}  // namespace ember
