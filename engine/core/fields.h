#pragma once
// Reflection of a layer's named fields for the driver's state dump. A layer
// lists each field once, by the name the game uses; arrays give the index of
// their first element as the game numbers them (often 1), and node fields give
// dumped nodes their names.

#include <string_view>
#include <type_traits>

#include "engine/core/node.h"

namespace engine {

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, int value) = 0;
    virtual void field(std::string_view name, bool value) = 0;
    virtual void field(std::string_view name, float value) = 0;
    virtual void field(std::string_view name, Vec2 value) = 0;
    virtual void field(std::string_view name, Size value) = 0;
    // A node field; index < 0 for a single node, else the game's index.
    virtual void node(std::string_view name, int index, const Node* node) = 0;
    virtual void array(std::string_view name, int firstIndex, const int* values, int count) = 0;
    virtual void array(std::string_view name, int firstIndex, const float* values, int count) = 0;
    virtual void array(std::string_view name, int firstIndex, const bool* values, int count) = 0;

    void operator()(std::string_view name, int v) { field(name, v); }
    void operator()(std::string_view name, bool v) { field(name, v); }
    void operator()(std::string_view name, float v) { field(name, v); }
    void operator()(std::string_view name, Vec2 v) { field(name, v); }
    void operator()(std::string_view name, Size v) { field(name, v); }
    template <class T>
    void operator()(std::string_view name, const Ptr<T>& n) {
        node(name, -1, n.get());
    }
    // Arrays of numbers, bools or nodes; `first` is the game's first index and
    // `skip` leaves out leading slots the game does not use.
    template <class T, std::size_t N>
    void operator()(std::string_view name, const T (&items)[N], int first = 0, std::size_t skip = 0) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>) {
            array(name, first, items + skip, static_cast<int>(N - skip));
        } else {
            for (std::size_t i = skip; i < N; ++i) node(name, first + static_cast<int>(i - skip), items[i].get());
        }
    }
};

}  // namespace engine
