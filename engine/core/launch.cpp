/*
 * Moves the platform's services into the engine's global holders, then takes the application that
 * already exists through its launch.
 */
#include "engine/core/launch.h"

#include "engine/core/application.h"
#include "engine/core/services.h"

namespace engine {

void installServices(Services services) {
    setAudio(std::move(services.audio));
    setStore(std::move(services.store));
    setHost(std::move(services.host));
    Content& files = content();
    files.setLoader(std::move(services.contentLoader));
    files.setSearchPath(std::move(services.resourcesDir));
}

// The attributes come before makeView, which may create the view that uses them, and onLaunch
// comes last so it can find that view.
Application* launchApplication(const std::function<void()>& makeView) {
    Application* app = Application::instance();
    if (app == nullptr) return nullptr;
    app->initSurfaceAttributes();
    if (makeView) makeView();
    app->onLaunch();
    return app;
}

}  // namespace engine
