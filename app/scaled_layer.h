#pragma once
// The scale convention every scene of the game follows. The visible size is
// taken when the scene is built; a design point (x, y) of the 1024 x 768
// design space lands at (x * Scale_X, y * Scale_Y), and a picture shown at
// factor f of its size gets the scale (Scale_X * f, Scale_Y * f). Touch
// handlers keep the last touch point, in the layer's coordinates, in Touch_Pos.
// Beside it, the two habits every scene shares: effects only while MUSIC is 1,
// and the debug line at each touch end.

#include <string>

#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/core/touch.h"

namespace app {

inline constexpr engine::Size kDesignSize{1024, 768};

class Scaled_Layer : public engine::Layer {
public:
    // Lists Touch_Pos, Visible_Size, Scale_X and Scale_Y.
    void visitFields(engine::FieldVisitor& visitor) const override;

protected:
    // Visible_Size from the engine now, and the factors from it.
    void Take_Visible_Size();
    // The layer point of a design point.
    engine::Vec2 Design_Point(float x, float y) const { return {x * Scale_X, y * Scale_Y}; }
    engine::Vec2 Design_Point(engine::Vec2 design) const { return Design_Point(design.x, design.y); }
    // The middle of the visible area, where full-screen backgrounds go.
    engine::Vec2 Middle() const { return {Visible_Size.width / 2, Visible_Size.height / 2}; }
    // A picture added at a layer point and z, at factor f of its size.
    engine::Ptr<engine::Sprite> Add_Image(const std::string& file, engine::Vec2 at, int z, float f = 1);
    // Touch_Pos := the touch in the layer's coordinates.
    void Take_Touch_Pos(const engine::Touch& touch);
    // Whether the node's box, as it stands now, holds Touch_Pos.
    bool Touched(const engine::Node& node) const { return node.boundingBox().containsPoint(Touch_Pos); }
    // The tap pulse: in 0.2 s to (fx * Scale_X, fy * Scale_Y), then in 0.2 s
    // back to the resting factor.
    void Pulse(engine::Node& node, float fx, float fy, float rest = 1) const;

    engine::Vec2 Touch_Pos;
    engine::Size Visible_Size;
    float Scale_X = 0;
    float Scale_Y = 0;
};

// An effect as every sound of the game plays it: only while MUSIC is 1, no
// loop, pitch 1.0, pan 0, gain 1.0.
void Play_Effect(const std::string& file);

// The debug line every touch end writes: "x==>%f,y==>%f" of the touch point.
void Log_Touch_End(engine::Vec2 touchPos);

}  // namespace app
