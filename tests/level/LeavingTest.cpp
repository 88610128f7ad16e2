#include "LevelTest.h"

namespace ember {
namespace {

using LeavingTest = LevelTest;

// Delays and the ends of tweens outlive the level. One that reaches into it is a fault, which fails the test.
TEST_F(LeavingTest, ALevelCanBeLeftInTheMiddleOfAnyEncounter) {
    for (const char* piece : {"MeltWall", "VaultWall", "Snow", "Water", "Mould", "Food", "Enemy", "Finish"}) {
        for (const int temperature : {0, 10000}) {
            for (const float seconds : {0.3f, 0.6f, 1.0f, 1.6f, 2.0f}) {
                SCOPED_TRACE(Format("{} at {} degrees, left after {} s", piece, temperature, seconds));
                Open(Format("{{use: Track/{}, at: [0, 0, 7]}}", piece));
                SetNail(2.2f, 2.6f);
                player->AddTemperature(temperature, false);
                level->GameStart();
                RunSeconds(seconds);
                Close();
                RunSeconds(4);
            }
        }
    }
}

}  // namespace
}  // namespace ember
