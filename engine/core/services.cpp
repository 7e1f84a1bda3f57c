/*
 * Holds the audio, store, host and content services in one object built on first use. The
 * accessors return references into it, and a setter destroys the service it replaces, so a
 * reference taken earlier must not be used after a swap. Content has no setter here and remains
 * the same object.
 */
#include "engine/core/services.h"

#include <utility>

namespace engine {
namespace {

// Until a backend installs its own: no sound at all.
class SilentAudio : public Audio {
public:
    void playMusic(const std::string&, bool) override {}
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void playEffect(const std::string&, bool, float, float, float) override {}
    void setEffectsVolume(float) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
};

struct Services {
    // The defaults are in place from the start, so the accessors work before any backend has
    // installed its own services.
    std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    std::unique_ptr<Store> store = std::make_unique<MemoryStore>();
    std::unique_ptr<Host> host = std::make_unique<NoHost>();
    Content content;
};

Services& services() {
    static Services instance;
    return instance;
}

}  // namespace

Audio& audio() { return *services().audio; }
Store& store() { return *services().store; }
Host& host() { return *services().host; }
Content& content() { return services().content; }

// An empty service puts the default back, so the accessors never give null.
void setAudio(std::unique_ptr<Audio> a) { services().audio = a ? std::move(a) : std::make_unique<SilentAudio>(); }
void setStore(std::unique_ptr<Store> s) { services().store = s ? std::move(s) : std::make_unique<MemoryStore>(); }
void setHost(std::unique_ptr<Host> h) { services().host = h ? std::move(h) : std::make_unique<NoHost>(); }

}  // namespace engine
