#pragma once

#include <string>

namespace ember {

/// A level's outcome, as the result screen shows it.
struct PersonalResultPanelData {
    bool win = false;
    std::string playerName;
    int coin = 0;  ///< Already in the profile.
    int level = 0;
    int star = 0;
    int mapId = 0;
};

/// What the result panel asks of its screen.
class IResultSceneUI {
public:
    virtual void OnClickAgain() = 0;
    virtual void OnClickSkip() = 0;
    virtual void OnClickAdMulti() = 0;
    virtual void OnClickNext() = 0;
    virtual void OnProgressAnimEnd() = 0;
    virtual void OnClickGoBack() = 0;

protected:
    virtual ~IResultSceneUI() = default;
};

}  // namespace ember
