#pragma once
// The application object: the engine's lifecycle callbacks for this game.

#include "engine/core/application.h"

namespace app {

class GameApp : public engine::Application {
public:
    void initSurfaceAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::StoreFile storeFile() const override;
    // MUSIC and LEVEL_UNLOCK_2 ... LEVEL_UNLOCK_8.
    void visitGlobals(engine::FieldVisitor& visitor) const override;
};

}  // namespace app
