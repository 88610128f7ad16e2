#pragma once

#include "shell/profile/MGameUser.h"

namespace ember {

/// Holds the current profile.
class GameData {
public:
    virtual ~GameData() = default;

    virtual ember::GameUser* GameUser() const = 0;
    virtual void setGameUser(std::shared_ptr<ember::GameUser> user) = 0;
};

class MGameData : public GameData {
public:
    MGameUser* GameUser() const override { return m_GameUser.get(); }
    /// Any other kind of profile leaves it with none.
    void setGameUser(std::shared_ptr<ember::GameUser> user) override {
        m_GameUser = std::dynamic_pointer_cast<MGameUser>(user);
    }

private:
    std::shared_ptr<MGameUser> m_GameUser = std::make_shared<MGameUser>();
};

}  // namespace ember
