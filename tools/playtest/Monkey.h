#pragma once

#include "Script.h"

namespace ember::playtest {

/// `monkey S [relaunch]`: plays at random, by the playthrough's dice.
void PlayMonkey(Playthrough& game, const Arguments& arguments);

}  // namespace ember::playtest
