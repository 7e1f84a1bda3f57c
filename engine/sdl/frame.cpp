/*
 * Turns the director's state into one renderer call: a clear without a running scene, otherwise a
 * draw whose share is 1 when nothing is outgoing.
 */
#include "engine/sdl/frame.h"

#include "engine/core/director.h"

namespace engine::sdl {

void drawDirectorFrame(SceneRenderer& renderer) {
    const Director& director = Director::get();
    const Scene* running = director.runningScene();
    if (running == nullptr) {
        renderer.clear();
        return;
    }
    const Scene* outgoing = director.outgoingScene();
    renderer.draw(*running, outgoing, outgoing != nullptr ? director.fadeShare() : 1.0f);
}

}  // namespace engine::sdl
