#pragma once
// The game's store file: its header line and its folder under the user's
// data folder. Players' saves carry this header, so it never changes.

#include "engine/core/store.h"

namespace app {

inline const engine::StoreFile kStoreFile{"# touch-game store 1", "touch-game"};

}  // namespace app
