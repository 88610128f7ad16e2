#pragma once

/// The ways out of a level that screens offer. A level that was opened without the game's root knows no other, so
/// each of them loads its scene again.
namespace ember::LeaveLevel {

void ToCurrent();
void ToNext();
void To(int level, int mapId);

}  // namespace ember::LeaveLevel
