// The moves the games make with their own sprites: parking spare ones off
// the board and placing them from there, and growing circles in.

#include <utility>

#include "engine/core/action.h"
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

engine::Ptr<engine::Sprite> Level_Frame::Grow_In_At(const std::string& file, engine::Vec2 spot,
                                                    engine::IntervalPtr growth) {
    auto sprite = engine::Sprite::create(file);
    sprite->setScale(0);
    sprite->setPosition(spot);
    addChild(sprite, 5);
    sprite->runAction(std::move(growth));
    return sprite;
}

engine::IntervalPtr Level_Frame::Grow_To_Full() const { return engine::act::scaleTo(0.5f, Scale_X, Scale_Y); }

}  // namespace level_frame
