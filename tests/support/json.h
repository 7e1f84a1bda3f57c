#pragma once
// A small JSON reader for tests that check the driver's state dumps. It keeps
// object members in order and remembers whether a number was written as an
// integer, so tests can check types as well as values.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_json {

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

    bool boolean() const { return expect(Type::Bool).bool_; }
    double number() const { return expect(Type::Number).number_; }
    const std::string& string() const { return expect(Type::String).string_; }
    const std::vector<Value>& array() const { return expect(Type::Array).items_; }
    const std::vector<std::pair<std::string, Value>>& members() const { return expect(Type::Object).members_; }

    bool has(std::string_view key) const { return find(key) != nullptr; }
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

    static Value parse(std::string_view text) {
        std::size_t pos = 0;
        Value v = parseValue(text, pos);
        skipSpace(text, pos);
        if (pos != text.size()) fail("trailing text", pos);
        return v;
    }

private:
    const Value& expect(Type t) const {
        if (type_ != t) throw std::runtime_error("JSON value of another type");
        return *this;
    }

    [[noreturn]] static void fail(const char* what, std::size_t pos) {
        throw std::runtime_error(std::string("bad JSON: ") + what + " at " + std::to_string(pos));
    }

    static void skipSpace(std::string_view t, std::size_t& pos) {
        while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\n' || t[pos] == '\t' || t[pos] == '\r')) ++pos;
    }

    static bool literal(std::string_view t, std::size_t& pos, std::string_view word) {
        if (t.substr(pos, word.size()) != word) return false;
        pos += word.size();
        return true;
    }

    static std::string parseString(std::string_view t, std::size_t& pos) {
        if (pos >= t.size() || t[pos] != '"') fail("expected a string", pos);
        ++pos;
        std::string out;
        while (pos < t.size() && t[pos] != '"') {
            char c = t[pos++];
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string", pos);
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos >= t.size()) fail("cut escape", pos);
            c = t[pos++];
            switch (c) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (pos + 4 > t.size()) fail("cut escape", pos);
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(t.substr(pos, 4)), nullptr, 16));
                pos += 4;
                if (code >= 0x80) fail("non-ASCII escape not supported", pos);
                out += static_cast<char>(code);
                break;
            }
            default: fail("bad escape", pos);
            }
        }
        if (pos >= t.size()) fail("unterminated string", pos);
        ++pos;
        return out;
    }

    static Value parseValue(std::string_view t, std::size_t& pos) {
        skipSpace(t, pos);
        if (pos >= t.size()) fail("expected a value", pos);
        Value v;
        const char c = t[pos];
        if (c == '{') {
            v.type_ = Type::Object;
            ++pos;
            skipSpace(t, pos);
            if (pos < t.size() && t[pos] == '}') {
                ++pos;
                return v;
            }
            for (;;) {
                skipSpace(t, pos);
                std::string key = parseString(t, pos);
                for (const auto& m : v.members_) {
                    if (m.first == key) fail("duplicate key", pos);
                }
                skipSpace(t, pos);
                if (pos >= t.size() || t[pos] != ':') fail("expected ':'", pos);
                ++pos;
                v.members_.emplace_back(std::move(key), parseValue(t, pos));
                skipSpace(t, pos);
                if (pos < t.size() && t[pos] == ',') {
                    ++pos;
                    continue;
                }
                if (pos < t.size() && t[pos] == '}') {
                    ++pos;
                    return v;
                }
                fail("expected ',' or '}'", pos);
            }
        }
        if (c == '[') {
            v.type_ = Type::Array;
            ++pos;
            skipSpace(t, pos);
            if (pos < t.size() && t[pos] == ']') {
                ++pos;
                return v;
            }
            for (;;) {
                v.items_.push_back(parseValue(t, pos));
                skipSpace(t, pos);
                if (pos < t.size() && t[pos] == ',') {
                    ++pos;
                    continue;
                }
                if (pos < t.size() && t[pos] == ']') {
                    ++pos;
                    return v;
                }
                fail("expected ',' or ']'", pos);
            }
        }
        if (c == '"') {
            v.type_ = Type::String;
            v.string_ = parseString(t, pos);
            return v;
        }
        for (const bool b : {true, false}) {
            if (literal(t, pos, b ? "true" : "false")) {
                v.type_ = Type::Bool;
                v.bool_ = b;
                return v;
            }
        }
        if (literal(t, pos, "null")) return v;
        const std::size_t start = pos;
        if (pos < t.size() && t[pos] == '-') ++pos;
        bool integer = true;
        while (pos < t.size()) {
            const char d = t[pos];
            if (d >= '0' && d <= '9') {
                ++pos;
            } else if (d == '.' || d == 'e' || d == 'E' || d == '+' || d == '-') {
                integer = false;
                ++pos;
            } else {
                break;
            }
        }
        if (pos == start) fail("unexpected character", pos);
        const std::string number(t.substr(start, pos - start));
        char* end = nullptr;
        v.number_ = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size()) fail("bad number", start);
        v.type_ = Type::Number;
        v.integer_ = integer;
        return v;
    }

    Type type_ = Type::Null;
    bool bool_ = false;
    bool integer_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
};

}  // namespace test_json
