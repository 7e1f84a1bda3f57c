/*
 * Reads the state of the running game from its layers without changing it. Visitors pick the
 * fields they know by name from what a layer or the application lists and pass over the rest, so a
 * field that a screen lacks leaves its optional empty or its default in place. The node functions
 * turn boxes into scene coordinates and collect the ones worth aiming at. Nothing is kept between
 * calls, and the node pointers handed out are borrowed from the live tree.
 */
#include "game_view.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/fields.h"
#include "engine/core/label.h"
#include "engine/core/menu.h"
#include "support/field_probe.h"

namespace reliability {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// A field has to match by type as well as by name: a Score listed as a float would reach the float
// overload and be passed over. The using line keeps the base's other overloads visible, which the
// overrides here would otherwise hide.
class StateReader : public test_support::Quiet_Visitor {
public:
    using Quiet_Visitor::field;
    explicit StateReader(LayerState& state) : state_(state) {}
    void field(std::string_view name, int value) override {
        if (name == "Play_State") state_.playState = value;
        else if (name == "Time_Left") state_.timeLeft = value;
        else if (name == "Score") state_.score = value;
        else if (name == "Card_Index") state_.cardIndex = value;
    }
    void field(std::string_view name, bool value) override {
        if (name == "Setting_Closed") state_.settingClosed = value;
    }
    void field(std::string_view name, float value) override {
        if (name == "Scale_X") state_.scaleX = value;
        else if (name == "Scale_Y") state_.scaleY = value;
    }
    void field(std::string_view name, Size value) override {
        if (name == "Visible_Size") state_.visible = value;
    }

private:
    LayerState& state_;
};

class GlobalsReader : public test_support::Quiet_Visitor {
public:
    using Quiet_Visitor::field;
    explicit GlobalsReader(Globals& globals) : globals_(globals) {}
    void field(std::string_view name, int value) override {
        constexpr std::string_view unlock = "LEVEL_UNLOCK_";
        if (name == "MUSIC") {
            globals_.music = value;
        } else if (name.substr(0, unlock.size()) == unlock) {
            int level = 0;
            const std::string_view digits = name.substr(unlock.size());
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
            // LEVEL_UNLOCK_3 sets slot 3. A name with no digits after the prefix sets `error`, and
            // the range test keeps the index inside the nine slots of `unlock`.
            if (error == std::errc() && level >= 2 && level <= 8) globals_.unlock[level] = value;
        }
    }

private:
    Globals& globals_;
};

class NodeNamer : public test_support::Quiet_Visitor {
public:
    explicit NodeNamer(std::map<std::string, const Node*>& nodes) : nodes_(nodes) {}
    void node(std::string_view name, int index, const Node* node) override {
        // A field that holds no node gets no entry, so a name missing from the map means either
        // null or not listed. A negative index marks a field that is not an array.
        if (!node) return;
        std::string full(name);
        if (index >= 0) full += "[" + std::to_string(index) + "]";
        nodes_[full] = node;
    }

private:
    std::map<std::string, const Node*>& nodes_;
};

int levelOf(std::string_view scene) {
    constexpr std::string_view prefix = "Level_Screen_";
    // The length test lets exactly one character follow the prefix: Level_Screen_4 gives 4, while
    // Level_Screen_12 and Level_Screen_9 give 0.
    if (scene.size() != prefix.size() + 1 || scene.substr(0, prefix.size()) != prefix) return 0;
    const char digit = scene.back();
    return digit >= '1' && digit <= '8' ? digit - '0' : 0;
}

// Null passes through, so the callers of runningLayer and outgoingLayer must test for a scene that
// is not there.
const engine::Layer* layerOf(const engine::Scene* scene) { return scene ? scene->layer() : nullptr; }

void collectTargets(const Node& parent, const engine::Rect& visible, std::vector<Target>& out) {
    for (const auto& child : parent.children()) {
        // The children come before the tests on their parent, so a label, a node without size or a
        // large background that is itself left out still has its own children looked at.
        collectTargets(*child, visible, out);
        if (dynamic_cast<const engine::Label*>(child.get())) continue;
        const Size size = child->contentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        const engine::Rect box = sceneBox(*child);
        const bool inside = box.maxX() >= visible.minX() && box.minX() <= visible.maxX() &&
                            box.maxY() >= visible.minY() && box.minY() <= visible.maxY();
        const float area = box.size.width * box.size.height;
        // On a 480 by 320 screen the limit is 38400: a box of 200 by 190 stays and one of 200 by
        // 200 is dropped. A box that only touches the screen's edge counts as inside.
        if (!inside || area > visible.size.width * visible.size.height / 4) continue;
        const auto* item = dynamic_cast<const engine::MenuItem*>(child.get());
        // Hidden and disabled nodes are still listed, with `shown` false, so the caller decides
        // whether to aim at them.
        const bool shown = child->isVisible() && child->opacity() > 0 && (!item || item->isEnabled());
        out.push_back({box, shown});
    }
}

}  // namespace

LayerState readLayer(const engine::Layer& layer) {
    LayerState state;
    state.scene = layer.className();
    state.level = levelOf(state.scene);
    StateReader reader(state);
    layer.visitFields(reader);
    return state;
}

const engine::Layer* runningLayer() { return layerOf(engine::Director::get().runningScene()); }
const engine::Layer* outgoingLayer() { return layerOf(engine::Director::get().outgoingScene()); }

Globals readGlobals(const engine::Application& app) {
    Globals globals;
    GlobalsReader reader(globals);
    app.visitGlobals(reader);
    return globals;
}

std::map<std::string, const Node*> namedNodes(const engine::Layer& layer) {
    std::map<std::string, const Node*> nodes;
    NodeNamer namer(nodes);
    layer.visitFields(namer);
    return nodes;
}

engine::Rect sceneBox(const Node& node) {
    const engine::Rect box = node.boundingBox();
    const Node* parent = node.parent();
    if (!parent) return box;
    const Vec2 a = parent->nodeToScene(box.origin);
    const Vec2 b = parent->nodeToScene({box.maxX(), box.maxY()});
    // A mirrored parent swaps the corners, so they are sorted again: x values of 90 and 70 give a
    // box that starts at 70 and is 20 wide, not one of negative width.
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
}

Vec2 centre(const engine::Rect& box) { return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2}; }

std::vector<Target> targets(const engine::Layer& layer, Size visible) {
    std::vector<Target> out;
    collectTargets(layer, {{0, 0}, visible}, out);
    return out;
}

}  // namespace reliability
