#pragma once
// State that outlives a scene: the sound switch and the unlock flags.

namespace app {

// 1 = music and sound effects on, 0 = off. 1 at every start of the process,
// never stored; written only by the level drawer's music switch.
extern int MUSIC;

// Level n is open exactly when its flag is 1; level 1 is always open.
extern int LEVEL_UNLOCK_2;
extern int LEVEL_UNLOCK_3;
extern int LEVEL_UNLOCK_4;
extern int LEVEL_UNLOCK_5;
extern int LEVEL_UNLOCK_6;
extern int LEVEL_UNLOCK_7;
extern int LEVEL_UNLOCK_8;

// The flag of level n (2 to 8), and the store key it persists under
// ("LEVEL_UNLOCK_<n>_KEY").
int& unlockFlag(int level);
const char* unlockKey(int level);

// Back to the values of a fresh process (the start hook runs this).
void resetGlobals();

}  // namespace app
