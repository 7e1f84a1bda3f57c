/*
 * Points a sprite at a picture held by the content service without copying it, so that picture
 * must stay valid while in use. A shared empty picture keeps the pointer non-null beforehand.
 */
#include "engine/core/sprite.h"

#include "engine/core/services.h"

namespace engine {
namespace {

const Picture& noPicture() {
    static const Picture empty;
    return empty;
}

}  // namespace

Sprite::Sprite() : picture_(&noPicture()) {}

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

void Sprite::setTexture(std::string_view file) { picture_ = &content().picture(file); }

Size Sprite::contentSize() const {
    return {static_cast<float>(picture_->width), static_cast<float>(picture_->height)};
}

}  // namespace engine
