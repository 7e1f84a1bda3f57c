/*
 * Supplies the neutral defaults that game layers override, and finds a scene's layer by a type
 * test on its children.
 */
#include "engine/core/layer.h"

namespace engine {

bool Layer::init() { return true; }

void Layer::visitFields(FieldVisitor&) const {}

Ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Layer* Scene::layer() const {
    // children() is in drawing order, so with several layers the lowest z wins, not the one added
    // first.
    for (const Ptr<Node>& child : children()) {
        if (auto* found = dynamic_cast<Layer*>(child.get())) return found;
    }
    return nullptr;
}

}  // namespace engine
