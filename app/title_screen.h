#pragma once
// The title screen: the title drops in from above and rocks, the play button
// rises from below and breathes, and a tap on it leads to the level select.
// The class is HelloWorld because that is the scene name the state dumps print.

#include <string>

#include "app/scaled_layer.h"

namespace app {

class HelloWorld : public Scaled_Layer {
public:
    static engine::Ptr<engine::Scene> createScene();

    bool init() override;
    void visitFields(engine::FieldVisitor& visitor) const override;
    std::string className() const override { return "HelloWorld"; }

    void load_title(float dt);
    void load_btn(float dt);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    engine::Ptr<engine::Sprite> Bg_Sprite;
    engine::Ptr<engine::Sprite> Title_Sprite;
    engine::Ptr<engine::Sprite> Play_Btn;
};

}  // namespace app
