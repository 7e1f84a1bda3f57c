#pragma once
// Layers and scenes. A game screen is a Layer subclass made by createLayer<T>(),
// which constructs the object (fields start at their initialisers) and runs
// its init(); a failed init gives no object. A scene holds the layers.

#include <string>

#include "engine/core/node.h"

namespace engine {

class FieldVisitor;

class Layer : public Node {
public:
    // Set-up of the engine's part of the layer; subclasses call it first.
    virtual bool init();

    // Lists the layer's named fields for state dumps (see FieldVisitor).
    virtual void visitFields(FieldVisitor& visitor) const;
    // The class name shown in dumps.
    virtual std::string className() const { return "Layer"; }
};

class Scene : public Node {
public:
    static Ptr<Scene> create();
    // The first layer child, or null.
    Layer* layer() const;
};

template <class T>
Ptr<T> createLayer() {
    auto layer = std::make_shared<T>();
    if (!layer->init()) return nullptr;
    return layer;
}

// A scene holding one new layer of T; a layer that fails its init is not added.
template <class T>
Ptr<Scene> createSceneWith() {
    auto scene = Scene::create();
    if (auto layer = createLayer<T>()) scene->addChild(layer);
    return scene;
}

}  // namespace engine
