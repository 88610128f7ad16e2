#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace ember {

/// How the game is packaged for one store.
struct BuildChannelItem {
    static constexpr int rowCount = 10;

    std::string title;
    std::string channel;
    std::string bundleId;
    std::string defineSymbols;
    bool debug = false;
    std::string keystoreName;
    std::string keystorePassword;
    std::string keystoreAliasname;
    std::string keystoreAliasPass;
    std::string sdkDirName;
    std::string appName;
    bool googlePlayAAB = false;
    bool selected = false;  ///< The build tooling's own mark; content does not hold it.

    static void Describe(Fields<BuildChannelItem>& fields);
};

/// The build channels, for the build tooling. Keep a file that fills in the passwords out of the shipped assets.
class ConfigChannelData : public Component {
public:
    std::vector<BuildChannelItem> channelList;

    static void Describe(Fields<ConfigChannelData>& fields);
};

}  // namespace ember
