#pragma once
// The desktop run: a real window, input, audio and the frame loop.

#include <functional>
#include <string>

namespace engine::sdl {

struct DesktopOptions {
    int width = 1024, height = 768;
    bool fullscreen = false;
    std::string storePath, resourcesDir;
};

// Installs the desktop services, runs `startHook`, launches the application
// and loops until the window closes. Returns the process exit status: 0 after
// a normal close, 1 when no display can be opened.
int runDesktop(const DesktopOptions& options, std::function<void()> startHook);

}  // namespace engine::sdl
