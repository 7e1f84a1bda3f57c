#pragma once
// Reads a layer's named fields as the state dump lists them: numbers by name,
// array entries and nodes as "Name[k]" with the game's index.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/layer.h"

namespace test_support {

// A visitor that passes over every field: a reader derives from it and
// overrides the kinds of field it looks for.
class Quiet_Visitor : public engine::FieldVisitor {
public:
    void field(std::string_view, int) override {}
    void field(std::string_view, bool) override {}
    void field(std::string_view, float) override {}
    void field(std::string_view, engine::Vec2) override {}
    void field(std::string_view, engine::Size) override {}
    void node(std::string_view, int, const engine::Node*) override {}
    void array(std::string_view, int, const int*, int) override {}
    void array(std::string_view, int, const float*, int) override {}
    void array(std::string_view, int, const bool*, int) override {}
};

class Field_Probe : public engine::FieldVisitor {
public:
    explicit Field_Probe(const engine::Layer& layer) { layer.visitFields(*this); }

    // Each throws (and so fails the test) when the layer lists no such field.
    int integer(const std::string& name) const { return find(ints_, name); }
    // `fallback` where the layer lists no such int field.
    int integer_or(const std::string& name, int fallback) const {
        const auto it = ints_.find(name);
        return it == ints_.end() ? fallback : it->second;
    }
    bool boolean(const std::string& name) const { return find(bools_, name); }
    float number(const std::string& name) const { return find(floats_, name); }
    engine::Vec2 point(const std::string& name) const { return find(points_, name); }
    // Null for a node field that holds no node.
    const engine::Node* node(const std::string& name) const { return find(nodes_, name); }
    // The field that keeps this node, or empty.
    std::string nameOf(const engine::Node* node) const;

    void field(std::string_view name, int value) override { ints_[std::string(name)] = value; }
    void field(std::string_view name, bool value) override { bools_[std::string(name)] = value; }
    void field(std::string_view name, float value) override { floats_[std::string(name)] = value; }
    void field(std::string_view name, engine::Vec2 value) override { points_[std::string(name)] = value; }
    void field(std::string_view name, engine::Size value) override {
        points_[std::string(name)] = {value.width, value.height};
    }
    void node(std::string_view name, int index, const engine::Node* node) override {
        nodes_[indexed(name, index)] = node;
    }
    void array(std::string_view name, int first, const int* values, int count) override {
        for (int i = 0; i < count; ++i) ints_[indexed(name, first + i)] = values[i];
    }
    void array(std::string_view name, int first, const float* values, int count) override {
        for (int i = 0; i < count; ++i) floats_[indexed(name, first + i)] = values[i];
    }
    void array(std::string_view name, int first, const bool* values, int count) override {
        for (int i = 0; i < count; ++i) bools_[indexed(name, first + i)] = values[i];
    }

private:
    static std::string indexed(std::string_view name, int index);
    template <class T>
    static T find(const std::map<std::string, T>& values, const std::string& name) {
        const auto it = values.find(name);
        if (it == values.end()) throw std::out_of_range("the layer lists no field " + name);
        return it->second;
    }

    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, engine::Vec2> points_;
    std::map<std::string, const engine::Node*> nodes_;
};

}  // namespace test_support
