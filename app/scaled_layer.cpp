/*
 * Turns design coordinates into layer coordinates for the scenes built on it, and gives them
 * shared picture, touch and sound helpers. Take_Visible_Size has to run before the helpers that
 * scale, since both factors start at 0. Take_Touch_Pos likewise comes before Touched, which tests
 * the stored point.
 */
#include "app/scaled_layer.h"

#include "app/globals.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace app {

void Scaled_Layer::visitFields(engine::FieldVisitor& visitor) const {
    visitor("Touch_Pos", Touch_Pos);
    visitor("Visible_Size", Visible_Size);
    visitor("Scale_X", Scale_X);
    visitor("Scale_Y", Scale_Y);
}

void Scaled_Layer::Take_Visible_Size() {
    Visible_Size = engine::Director::get().visibleSize();
    // The axes scale independently: a visible area of 1536 x 768 gives 1.5 and 1.0, so pictures
    // are stretched in width.
    Scale_X = Visible_Size.width / kDesignSize.width;
    Scale_Y = Visible_Size.height / kDesignSize.height;
}

// The position is used as given, so callers convert it first with Design_Point or Middle; only the
// size is scaled here.
engine::Ptr<engine::Sprite> Scaled_Layer::Add_Image(const std::string& file, engine::Vec2 at, int z, float f) {
    auto image = engine::Sprite::create(file);
    image->setPosition(at);
    image->setScale(Scale_X * f, Scale_Y * f);
    addChild(image, z);
    return image;
}

void Scaled_Layer::Take_Touch_Pos(const engine::Touch& touch) { Touch_Pos = sceneToNode(touch.location()); }

// Both steps aim at absolute scales, so repeated pulses do not add up. The resting factor must
// match the one given to Add_Image, or the node ends at another size.
void Scaled_Layer::Pulse(engine::Node& node, float fx, float fy, float rest) const {
    node.runAction(engine::act::sequence({engine::act::scaleTo(0.2f, fx * Scale_X, fy * Scale_Y),
                                          engine::act::scaleTo(0.2f, rest * Scale_X, rest * Scale_Y)}));
}

void Play_Effect(const std::string& file) {
    if (MUSIC == 1) engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void Log_Touch_End(engine::Vec2 touchPos) { engine::log("x==>%f,y==>%f", touchPos.x, touchPos.y); }

}  // namespace app
