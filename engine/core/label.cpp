#include "engine/core/label.h"

#include "engine/core/services.h"

namespace engine {

Ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto label = std::make_shared<Label>();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->size_ = content().textSize(fontFile, fontSize, text);
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    size_ = content().textSize(fontFile_, fontSize_, text_);
    ++revision_;
}

void Label::setColor(Color3 color) {
    if (color == color_) return;
    color_ = color;
    ++revision_;
}

}  // namespace engine
