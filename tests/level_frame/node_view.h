#pragma once
// What a test reads off a node: its picture or text, and its z in the layer.

#include <string>

#include "engine/core/label.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"

namespace level_frame_tests {

// A sprite's file, a label's text or a menu item's normal picture.
inline std::string pictureOf(const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return sprite->file();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->string();
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return item->normalImage();
    return {};
}

// The z of the node among the layer's children (for a menu item, its menu's).
inline int zInLayer(const engine::Node& node, const engine::Node& layer) {
    const engine::Node* child = &node;
    while (child->parent() != nullptr && child->parent() != &layer) child = child->parent();
    return child->zOrder();
}

inline bool isEnabled(const engine::Node& node) {
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    return item != nullptr && item->isEnabled();
}

}  // namespace level_frame_tests
