#pragma once
// A text node drawn with a TrueType font file at a point size.

#include <cstdint>
#include <string>

#include "engine/core/node.h"

namespace engine {

class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setColor(Color3 color);
    Color3 color() const { return color_; }
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }

    // Changes whenever text or colour change, so a renderer redraws only then.
    std::uint64_t revision() const { return revision_; }

    // Measured when the label is made, and after a change of text only when
    // next asked: a label that changes often (a clock) costs nothing until
    // something needs its size.
    Size contentSize() const override;

private:
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Color3 color_;
    mutable Size size_;
    mutable bool measured_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
