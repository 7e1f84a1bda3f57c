#include "engine/core/application.h"

namespace engine {
namespace {

// Constant-initialised, so they outlive every application made at run time,
// also one kept in a function-local static of the game.
Application* current = nullptr;
std::unique_ptr<Application> owned;

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

void Application::adopt(std::unique_ptr<Application> app) {
    // The new one registered itself when it was made; an older one goes.
    std::unique_ptr<Application> previous = std::exchange(owned, std::move(app));
    previous.reset();
    current = owned.get();
}

void Application::destroyInstance() {
    owned.reset();
    current = nullptr;
}

}  // namespace engine
