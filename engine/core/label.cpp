#include "engine/core/label.h"

#include "engine/core/services.h"

namespace engine {

Ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto label = std::make_shared<Label>();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    // At once, so a font that cannot be opened is reported while the scene is built.
    label->contentSize();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measured_ = false;
    ++revision_;
}

Size Label::contentSize() const {
    if (!measured_) {
        size_ = content().textSize(fontFile_, fontSize_, text_);
        measured_ = true;
    }
    return size_;
}

void Label::setColor(Color3 color) {
    if (color == color_) return;
    color_ = color;
    ++revision_;
}

}  // namespace engine
