#pragma once
// The engine's services, installed by the backend at start-up.

#include <memory>

#include "engine/core/audio.h"
#include "engine/core/content.h"
#include "engine/core/host.h"
#include "engine/core/store.h"

namespace engine {

Audio& audio();
Store& store();
Host& host();
Content& content();

void setAudio(std::unique_ptr<Audio> audio);
void setStore(std::unique_ptr<Store> store);
void setHost(std::unique_ptr<Host> host);

}  // namespace engine
