#pragma once
// The desktop run: a real window, input, audio and the frame loop.

#include <functional>
#include <string>

#include "engine/core/view.h"

namespace engine::sdl {

struct DesktopOptions {
    int width = static_cast<int>(kDefaultFrameSize.width);
    int height = static_cast<int>(kDefaultFrameSize.height);
    bool fullscreen = false;
    // Empty: the application's store file in the user's data folder, and
    // the resources folder.
    std::string storePath, resourcesDir;
    // For developers timing the start-up: the line "first frame presented"
    // goes to standard output when the first frame is on screen, and the run
    // ends once this many frames have been presented (0: when the window
    // closes).
    int frames = 0;
};

// Installs the desktop services, runs `startHook`, launches the application
// and loops until the window closes (or the frames asked for are drawn).
// Returns the process exit status: 0 after a normal close, 1 when no window
// can be opened (no display: one line that names --headless).
int runDesktop(const DesktopOptions& options, std::function<void()> startHook);

}  // namespace engine::sdl
