#pragma once
// The one way a game is started, whatever runs it: the driver (tests and
// scripted runs), the desktop window and the Android library. The platform
// installs its services, runs the game's start hook (see start_hook.h) when
// it loads the game, and then launches the application the hook made.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/audio.h"
#include "engine/core/content.h"
#include "engine/core/host.h"
#include "engine/core/store.h"

namespace engine {

class Application;

// What a platform gives the engine before launch. A service left empty
// keeps the engine's default (no sound, a store in memory, no host).
struct Services {
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Store> store;
    std::unique_ptr<Host> host;
    std::unique_ptr<ContentLoader> contentLoader;
    std::string resourcesDir = kResourcesFolder;
};

void installServices(Services services);

// Launches the application the start hook made: it is asked for its surface
// attributes, `makeView` lets the platform make the view it gives the app
// (or leaves it to the app to open its own), then the app's launch runs.
// Null, with nothing done, when the start hook made no application.
Application* launchApplication(const std::function<void()>& makeView);

}  // namespace engine
