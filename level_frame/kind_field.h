#pragma once
// Games that drop symbols of a few kinds keep the latest symbol of each kind
// in a field of its own, as the dumps name them; a kind picks its field.

#include <initializer_list>

namespace level_frame {

// The field of `kind` (1 to n) among n fields given in kind order.
template <class Field>
Field& Field_Of_Kind(int kind, std::initializer_list<Field*> fields) {
    return *fields.begin()[kind - 1];
}

}  // namespace level_frame
