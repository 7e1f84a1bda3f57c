#pragma once
// The application object: the engine calls these as the platform reports its
// lifecycle. Constructing one registers it as the engine's one application.

#include <memory>
#include <utility>

#include "engine/core/store.h"
#include "engine/core/view.h"

namespace engine {

class FieldVisitor;

class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    // Makes the one application and lets the engine own it (it replaces and
    // destroys an earlier one the engine owns).
    template <class T, class... Args>
    static T& create(Args&&... args) {
        auto app = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *app;
        adopt(std::move(app));
        return made;
    }
    // Destroys the instance the engine owns and forgets the current one, so a
    // test or scripted run can start a fresh application.
    static void destroyInstance();

    // Asked before the surface exists; hand attributes to View.
    virtual void initSurfaceAttributes() {}
    // Once the engine has its view (or none, on the desktop) and surface.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    // The file the game's store is kept in. Platforms that make the store
    // after the start hook (the desktop, the Android library) ask for it.
    virtual StoreFile storeFile() const = 0;

    // Lists the game's global state for state dumps (see FieldVisitor).
    virtual void visitGlobals(FieldVisitor&) const {}

private:
    static void adopt(std::unique_ptr<Application> app);
};

}  // namespace engine
