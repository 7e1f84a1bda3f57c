#pragma once
// The level scenes as the shell sees them. Declared here and defined by the
// games, so the shell needs no game headers.

#include "engine/core/layer.h"

namespace app {

// A new scene of level n (1 to 8), built now.
engine::Ptr<engine::Scene> createLevelScene(int level);

}  // namespace app
