#pragma once

#include "platform/storage/Prefs.h"

namespace ember {

/// A stored flag for a new kind of login.
class Dodge {
public:
    static bool loginNew() { return Prefs::GetInt(kKey) > 0; }
    static void setLoginNew(bool on) { Prefs::SetInt(kKey, on ? 1 : 0); }

private:
    static constexpr char kKey[] = "DodgeLoginNewKey";
};

}  // namespace ember
