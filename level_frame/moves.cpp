// The moves the games make with their own sprites: parking spare ones off
// the board and placing them from there.

#include "level_frame/level_frame.h"

namespace level_frame {

namespace {
constexpr engine::Vec2 kPark{5000, 5000};  // design point, off the board
}  // namespace

engine::Ptr<engine::Sprite> Level_Frame::Add_Parked(const std::string& file, int z) {
    return Add_Image(file, Design_Point(kPark), z);
}

void Level_Frame::Park(engine::Node& node) const {
    node.setPosition(Design_Point(kPark));
    node.setOpacity(255);
}

void Level_Frame::Unpark(engine::Node& node, engine::Vec2 at) const { node.setPosition(at); }

}  // namespace level_frame
