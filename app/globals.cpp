/*
 * Holds the sound switch and the unlock flags, and maps a level number to its flag and its store
 * key. Two parallel tables share one index, so their entries must stay in the same level order.
 */
#include "app/globals.h"

#include <array>

namespace app {

int MUSIC = 1;
int LEVEL_UNLOCK_2 = 0;
int LEVEL_UNLOCK_3 = 0;
int LEVEL_UNLOCK_4 = 0;
int LEVEL_UNLOCK_5 = 0;
int LEVEL_UNLOCK_6 = 0;
int LEVEL_UNLOCK_7 = 0;
int LEVEL_UNLOCK_8 = 0;

namespace {

constexpr int kFirstFlagLevel = 2;

// Indexed by level - 2.
const std::array<int*, 7> kFlags = {&LEVEL_UNLOCK_2, &LEVEL_UNLOCK_3, &LEVEL_UNLOCK_4, &LEVEL_UNLOCK_5,
                                    &LEVEL_UNLOCK_6, &LEVEL_UNLOCK_7, &LEVEL_UNLOCK_8};
constexpr std::array<const char*, 7> kKeys = {"LEVEL_UNLOCK_2_KEY", "LEVEL_UNLOCK_3_KEY", "LEVEL_UNLOCK_4_KEY",
                                              "LEVEL_UNLOCK_5_KEY", "LEVEL_UNLOCK_6_KEY", "LEVEL_UNLOCK_7_KEY",
                                              "LEVEL_UNLOCK_8_KEY"};

// Level 2 gives slot 0 and level 8 slot 6. Level 1 gives -1, which wraps to a huge unsigned value,
// so at() throws std::out_of_range.
std::size_t slotOf(int level) { return static_cast<std::size_t>(level - kFirstFlagLevel); }

}  // namespace

int& unlockFlag(int level) { return *kFlags.at(slotOf(level)); }

const char* unlockKey(int level) { return kKeys.at(slotOf(level)); }

// Changes memory only; stored unlocks come back at the next onLaunch.
void resetGlobals() {
    MUSIC = 1;
    for (int* flag : kFlags) *flag = 0;
}

}  // namespace app
