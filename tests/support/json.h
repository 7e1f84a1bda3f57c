#pragma once
// The JSON reader of the tests that check the driver's state dumps, on
// nlohmann::json's parser. A Value keeps object members in the order written
// and remembers whether a number was written as an integer, so tests can
// check types as well as values. An object that repeats a key is refused
// (nlohmann would keep one of the two): a dump that writes a field twice is
// a fault the tests must see.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace test_json {

namespace detail {
class Value_Builder;
}

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    // A number written without fraction or exponent.
    bool isInteger() const { return type_ == Type::Number && integer_; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Each throws when the value is of another type.
    bool boolean() const { return expect(Type::Bool).bool_; }
    double number() const { return expect(Type::Number).number_; }
    const std::string& string() const { return expect(Type::String).string_; }
    const std::vector<Value>& array() const { return expect(Type::Array).items_; }
    const std::vector<std::pair<std::string, Value>>& members() const { return expect(Type::Object).members_; }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The member `key` of an object, or null.
    const Value* find(std::string_view key) const {
        for (const auto& [k, v] : members()) {
            if (k == key) return &v;
        }
        return nullptr;
    }
    const Value& operator[](std::string_view key) const {
        const Value* v = find(key);
        if (!v) throw std::runtime_error("no member " + std::string(key));
        return *v;
    }
    const Value& operator[](std::size_t index) const { return array().at(index); }
    std::size_t size() const { return isArray() ? items_.size() : members().size(); }

    // The one value `text` holds; throws std::runtime_error ("bad JSON: ...")
    // on anything else, a repeated key included.
    static Value parse(std::string_view text);

private:
    friend class detail::Value_Builder;

    const Value& expect(Type t) const {
        if (type_ != t) throw std::runtime_error("JSON value of another type");
        return *this;
    }

    Type type_ = Type::Null;
    bool bool_ = false;
    bool integer_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
};

namespace detail {

// Builds a Value from nlohmann's parse events, one container open per level;
// an object's keys are seen one by one, so a repeat stops the parse there.
class Value_Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;
    std::string error;  // why the parse stopped, if it did

    bool null() override { return add(Value{}); }
    bool boolean(bool b) override {
        Value v = of(Value::Type::Bool);
        v.bool_ = b;
        return add(std::move(v));
    }
    bool number_integer(number_integer_t n) override { return number(static_cast<double>(n), true); }
    bool number_unsigned(number_unsigned_t n) override { return number(static_cast<double>(n), true); }
    bool number_float(number_float_t n, const string_t&) override { return number(n, false); }
    bool string(string_t& s) override {
        Value v = of(Value::Type::String);
        v.string_ = std::move(s);
        return add(std::move(v));
    }
    bool binary(binary_t&) override { return stop("binary data is not JSON"); }
    bool start_object(std::size_t) override { return open(Value::Type::Object); }
    bool key(string_t& k) override {
        for (const auto& member : open_.back()->members_) {
            if (member.first == k) return stop("duplicate key \"" + k + "\"");
        }
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::Type::Array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        return stop(e.what());
    }

private:
    static Value of(Value::Type type) {
        Value v;
        v.type_ = type;
        return v;
    }
    bool number(double n, bool integer) {
        Value v = of(Value::Type::Number);
        v.number_ = n;
        v.integer_ = integer;
        return add(std::move(v));
    }
    // Puts `v` in the open container (or makes it the root) and returns it.
    Value& place(Value v) {
        if (open_.empty()) return root = std::move(v);
        Value& container = *open_.back();
        if (container.type_ == Value::Type::Array) return container.items_.emplace_back(std::move(v));
        return container.members_.emplace_back(std::move(key_), std::move(v)).second;
    }
    bool add(Value v) {
        place(std::move(v));
        return true;
    }
    // Only the innermost open container grows, so the pointers to the
    // outer ones stay valid.
    bool open(Value::Type type) {
        open_.push_back(&place(of(type)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    bool stop(std::string why) {
        error = std::move(why);
        return false;
    }

    std::vector<Value*> open_;
    std::string key_;
};

}  // namespace detail

inline Value Value::parse(std::string_view text) {
    detail::Value_Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw std::runtime_error("bad JSON: " + builder.error);
    return std::move(builder.root);
}

}  // namespace test_json
