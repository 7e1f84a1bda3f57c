#pragma once
// An image node made from a content file.

#include <string>
#include <string_view>

#include "engine/core/content.h"
#include "engine/core/node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // A file that cannot be found or decoded logs a line naming it and gives
    // a sprite of size 0, so the game runs on.
    static Ptr<Sprite> create(const std::string& file);

    // Takes the new picture's size.
    void setTexture(std::string_view file);
    const std::string& file() const { return picture_->file; }
    const Picture& picture() const { return *picture_; }

    Size contentSize() const override;

private:
    const Picture* picture_ = nullptr;
};

}  // namespace engine
