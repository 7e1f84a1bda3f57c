/*
 * Builds the dump in one pass over a DumpInput, writing members in a fixed order through a single
 * JsonWriter. The layer's fields are visited twice: FieldWriter writes the values, then NodeNamer
 * collects the names of the nodes that fields point to. writeNode uses those names while it walks
 * the node tree. The sounds, host commands, log lines, store and application globals follow.
 */
#include "engine/driver/state_dump.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/fields.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/driver/json_writer.h"

namespace engine::driver {
namespace {

// Writes value fields as JSON members; node fields are not values.
class FieldWriter : public FieldVisitor {
public:
    // Keeps a reference, so the writer must outlive this visitor.
    explicit FieldWriter(JsonWriter& json) : json_(json) {}

    // key() returns the writer itself, so the value is written directly after its key.
    void field(std::string_view name, int value) override { json_.key(name).integer(value); }
    void field(std::string_view name, bool value) override { json_.key(name).boolean(value); }
    void field(std::string_view name, float value) override { json_.key(name).number(value); }
    void field(std::string_view name, Vec2 value) override { pair(name, value.x, value.y); }
    void field(std::string_view name, Size value) override { pair(name, value.width, value.height); }
    // Left out here because stateDump hands node fields to NodeNamer and writes the nodes as a
    // tree.
    void node(std::string_view, int, const Node*) override {}
    // The unnamed int is not written; output starts at values[0], and a count of 0 gives an empty
    // array.
    void array(std::string_view name, int, const int* values, int count) override {
        json_.key(name).beginArray();
        for (int i = 0; i < count; ++i) json_.integer(values[i]);
        json_.endArray();
    }
    void array(std::string_view name, int, const float* values, int count) override {
        json_.key(name).beginArray();
        for (int i = 0; i < count; ++i) json_.number(values[i]);
        json_.endArray();
    }
    void array(std::string_view name, int, const bool* values, int count) override {
        json_.key(name).beginArray();
        for (int i = 0; i < count; ++i) json_.boolean(values[i]);
        json_.endArray();
    }

private:
    void pair(std::string_view name, float a, float b) {
        json_.key(name).beginArray();
        json_.number(a);
        json_.number(b);
        json_.endArray();
    }
    JsonWriter& json_;
};

// Names nodes after the fields that keep them; the first field listed wins.
class NodeNamer : public FieldVisitor {
public:
    void field(std::string_view, int) override {}
    void field(std::string_view, bool) override {}
    void field(std::string_view, float) override {}
    void field(std::string_view, Vec2) override {}
    void field(std::string_view, Size) override {}
    void array(std::string_view, int, const int*, int) override {}
    void array(std::string_view, int, const float*, int) override {}
    void array(std::string_view, int, const bool*, int) override {}
    void node(std::string_view name, int index, const Node* node) override {
        // A field that holds no node has nothing to name.
        if (!node) return;
        std::string full(name);
        // A negative index marks a field that is not an array element and keeps its bare name. For
        // "Tile_Sprite", index 3 gives "Tile_Sprite[3]".
        if (index >= 0) full += "[" + std::to_string(index) + "]";
        // emplace leaves an existing entry alone, which is what lets the first field win when two
        // hold the same node.
        names_.emplace(node, std::move(full));
    }

    const std::string* nameOf(const Node& node) const {
        const auto found = names_.find(&node);
        return found == names_.end() ? nullptr : &found->second;
    }

private:
    // Keyed by address, so the names are good only while the visited nodes exist; stateDump makes
    // a new namer for each dump.
    std::unordered_map<const Node*, std::string> names_;
};

// Writes a node and then, by recursion, everything below it, so the JSON nests as the tree does.
// The same names serve every level, since a field may keep a node at any depth.
void writeNode(JsonWriter& json, const Node& node, const NodeNamer& names) {
    json.beginObject();
    if (const std::string* name = names.nameOf(node)) {
        json.key("name").string(*name);
    } else if (!node.name().empty()) {
        json.key("name").string(node.name());
    }
    // The first type that matches decides the extra members. A node that is none of these types
    // gets only the common ones below, without an image, text or enabled member.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        json.key("image").string(sprite->file());
    } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        json.key("image").string(item->normalImage());
        json.key("enabled").boolean(item->isEnabled());
    } else if (const auto* menu = dynamic_cast<const Menu*>(&node)) {
        json.key("enabled").boolean(menu->isEnabled());
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        json.key("text").string(label->string());
        const Color3 c = label->color();
        json.key("color").beginArray();
        json.integer(c.r);
        json.integer(c.g);
        json.integer(c.b);
        json.endArray();
        json.key("font_size").number(label->fontSize());
    }
    json.key("x").number(node.position().x);
    json.key("y").number(node.position().y);
    json.key("sx").number(node.scaleX());
    json.key("sy").number(node.scaleY());
    json.key("rotation").number(node.rotation());
    json.key("opacity").integer(node.opacity());
    json.key("visible").boolean(node.isVisible());
    json.key("z").integer(node.zOrder());
    const Size size = node.contentSize();
    json.key("w").number(size.width);
    json.key("h").number(size.height);
    json.key("children").beginArray();
    for (const auto& child : node.children()) writeNode(json, *child, names);
    json.endArray();
    json.endObject();
}

// Writes only the members that the call was given, so a pause or resume has just "call" and an
// unused default is not mistaken for an argument.
void writeSound(JsonWriter& json, const AudioCall& call) {
    json.beginObject();
    json.key("call").string(call.call);
    if (call.hasFile()) json.key("file").string(call.file);
    if (call.call == "music" || call.call == "effect") json.key("loop").boolean(call.loop);
    if (call.hasVolume()) json.key("volume").number(call.volume);
    if (call.call == "effect") {
        json.key("pitch").number(call.pitch);
        json.key("pan").number(call.pan);
        json.key("gain").number(call.gain);
    }
    json.endObject();
}

}  // namespace

std::string stateDump(const DumpInput& input) {
    JsonWriter json;
    json.beginObject();
    json.key("time").number(input.time);
    // Without a layer, "scene" and "touch_paused" are null and the layer's own fields are absent,
    // while "nodes" is still written as an empty array.
    if (input.layer) {
        json.key("scene").string(input.layer->className());
        FieldWriter fields(json);
        // The fields become members of the top-level object, beside "time" and "scene", and are
        // not nested.
        input.layer->visitFields(fields);
        json.key("touch_paused").boolean(input.layer->touchListenersPaused());
    } else {
        json.key("scene").null();
        json.key("touch_paused").null();
    }
    json.key("nodes").beginArray();
    if (input.layer) {
        NodeNamer names;
        // All names must be collected before the first writeNode, which looks each node up as it
        // goes.
        input.layer->visitFields(names);
        // Starts at the children, so the layer itself does not appear as a node.
        for (const auto& child : input.layer->children()) writeNode(json, *child, names);
    }
    json.endArray();

    json.key("sounds").beginArray();
    for (const AudioCall& call : input.sounds) writeSound(json, call);
    json.endArray();
    json.key("host").beginArray();
    for (const std::string& command : input.host) json.string(command);
    json.endArray();
    json.key("log").beginArray();
    for (const LogEntry& entry : input.log) json.string(entry.line());
    json.endArray();
    json.key("store").beginObject();
    // std::map iterates in key order, so equal stores are written in the same order.
    for (const auto& [key, value] : input.store) json.key(key).integer(value);
    json.endObject();

    if (input.app) {
        FieldWriter globals(json);
        // The globals also go straight into the top-level object, so this must come before the
        // final endObject.
        input.app->visitGlobals(globals);
    }
    json.endObject();
    // text() refers to a string inside the local writer; returning by value copies it before the
    // writer is destroyed.
    return json.text();
}

}  // namespace engine::driver
