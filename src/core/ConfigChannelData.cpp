/*
 * Names the members that content can fill in for the build channels, and registers the component
 * that holds them. ConfigChannelData describes just its list; the members of an item are described
 * by BuildChannelItem.
 */
#include "core/ConfigChannelData.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(ConfigChannelData);

// Each text is tied to one member, so a new member needs its own entry here before content can set
// it.
void BuildChannelItem::Describe(Fields<BuildChannelItem>& fields) {
    fields.Add("title", &BuildChannelItem::title);
    fields.Add("channel", &BuildChannelItem::channel);
    fields.Add("bundleId", &BuildChannelItem::bundleId);
    fields.Add("defineSymbols", &BuildChannelItem::defineSymbols);
    fields.Add("debug", &BuildChannelItem::debug);
    fields.Add("keystoreName", &BuildChannelItem::keystoreName);
    fields.Add("keystorePassword", &BuildChannelItem::keystorePassword);
    fields.Add("keystoreAliasname", &BuildChannelItem::keystoreAliasname);
    fields.Add("keystoreAliasPass", &BuildChannelItem::keystoreAliasPass);
    fields.Add("sdkDirName", &BuildChannelItem::sdkDirName);
    fields.Add("appName", &BuildChannelItem::appName);
    fields.Add("googlePlayAAB", &BuildChannelItem::googlePlayAAB);
}

void ConfigChannelData::Describe(Fields<ConfigChannelData>& fields) {
    fields.Add("channelList", &ConfigChannelData::channelList);
}

}  // namespace ember
