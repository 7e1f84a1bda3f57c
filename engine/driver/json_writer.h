#pragma once
// A minimal JSON writer for one-line state dumps. Numbers from floats use the
// shortest text that reads back as the same float; non-finite ones are null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::driver {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The next value's key, inside an object.
    JsonWriter& key(std::string_view name);

    void string(std::string_view text);
    void integer(std::int64_t value);
    void number(float value);
    void number(double value);
    void boolean(bool value);
    void null();

    const std::string& text() const { return out_; }

private:
    void beforeValue();
    std::string out_;
    std::vector<bool> empty_;  // per open container: nothing written yet
    bool afterKey_ = false;
};

}  // namespace engine::driver
