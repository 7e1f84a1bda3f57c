// Window mouse and finger events as the director's touches.

#include <vector>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/touch.h"
#include "engine/sdl/input.h"
#include "sdl_support.h"

namespace {

using engine::Director;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;

// One touch as the listener saw it, positioned in view pixels. The defaulted comparison lets a
// test check a whole sequence at once, so order, phase, id and place must all match.
struct Seen {
    TouchPhase phase;
    int id;
    Vec2 view;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Lets gtest print a failed comparison as readable touches; without it gtest falls back to the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << static_cast<int>(s.phase) << " #" << s.id << " (" << s.view.x << ", " << s.view.y << ")";
}

class SdlInputTest : public sdl_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        useView(1024, 768);
        auto scene = engine::Scene::create();
        auto catcher = engine::Node::create();
        engine::TouchListener listener;
        listener.onBegan = [this](const engine::Touch& t) {
            seen_.push_back({TouchPhase::Began, t.id(), t.locationInView()});
            return true;
        };
        listener.onMoved = [this](const engine::Touch& t) {
            seen_.push_back({TouchPhase::Moved, t.id(), t.locationInView()});
        };
        listener.onEnded = [this](const engine::Touch& t) {
            seen_.push_back({TouchPhase::Ended, t.id(), t.locationInView()});
        };
        catcher->setTouchListener(listener);
        scene->addChild(catcher);
        Director::get().runFirstScene(scene);
    }

    // The events as a window of half the pixel size sends them (high DPI).
    bool send(const SDL_Event& event) { return input_.handle(event, window_, pixels_); }
    // Runs one frame so that touches still queued reach the listener, then hands over the record
    // and leaves seen_ empty, so a second call returns newer touches only.
    std::vector<Seen> deliver() {
        Director::get().runFrame();
        return std::exchange(seen_, {});
    }

    // Coordinates are in window units. The parameter which is the mouse button, while mouse fills
    // SDL's own field called which, the device the event came from.
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.which = mouse;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // The state mask stays zero, so whether the button is held can only be known from the button
    // events sent before.
    static SDL_Event motion(int x, int y, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = mouse;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // Finger positions are fractions of the window, not window units as for the mouse: x = 0.25
    // lands at 256 of 1024 pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    engine::sdl::TouchInput input_;
    // Half of pixels_ both ways, so a mouse position must come out doubled. pixels_ has to agree
    // with the view made in SetUp.
    Size window_{512, 384};
    Size pixels_{1024, 768};
    std::vector<Seen> seen_;
};

TEST_F(SdlInputTest, TheMouseIsTouchZeroInViewPixels) {
    EXPECT_FALSE(send(motion(10, 10)));  // not held: no touch
    EXPECT_TRUE(send(button(SDL_MOUSEBUTTONDOWN, 100, 50)));
    EXPECT_TRUE(send(motion(110, 60)));
    EXPECT_TRUE(send(button(SDL_MOUSEBUTTONUP, 120, 70)));
    // The release ended the touch, so motion is refused again, as it was before the press.
    EXPECT_FALSE(send(motion(130, 80)));
    const std::vector<Seen> expected{{TouchPhase::Began, 0, {200, 100}},
                                     {TouchPhase::Moved, 0, {220, 120}},
                                     {TouchPhase::Ended, 0, {240, 140}}};
    EXPECT_EQ(deliver(), expected);
}

// SDL also reports fingers as mouse events marked SDL_TOUCH_MOUSEID. Taking those too would make
// each finger count twice, once as itself and once as touch 0.
TEST_F(SdlInputTest, OtherButtonsAndMouseEventsMadeFromFingersAreIgnored) {
    EXPECT_FALSE(send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(send(motion(20, 20, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(send(button(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(deliver().empty());
}

TEST_F(SdlInputTest, FingersKeepSmallIdsOfTheirOwn) {
    send(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 9002, 0.25f, 0.75f));
    send(finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f));
    send(finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
    // 7001 had id 1 and was lifted, while 9002 still holds id 2, so 4003 gets 1 and not 3. Finger
    // ids start at 1 because 0 is the mouse.
    send(finger(SDL_FINGERDOWN, 4003, 1.0f, 0.0f));  // takes the id set free
    send(finger(SDL_FINGERUP, 9002, 0.25f, 0.75f));
    send(finger(SDL_FINGERUP, 4003, 1.0f, 0.0f));
    // All seven events arrive in one frame, in the order sent and not merged. For 9002, 0.25 *
    // 1024 = 256 and 0.75 * 768 = 576.
    const std::vector<Seen> expected{
        {TouchPhase::Began, 1, {512, 384}}, {TouchPhase::Began, 2, {256, 576}}, {TouchPhase::Moved, 1, {512, 192}},
        {TouchPhase::Ended, 1, {512, 192}}, {TouchPhase::Began, 1, {1024, 0}},  {TouchPhase::Ended, 2, {256, 576}},
        {TouchPhase::Ended, 1, {1024, 0}},
    };
    EXPECT_EQ(deliver(), expected);
    EXPECT_EQ(input_.fingersDown(), 0u);
}

// Finger 5 was never put down, so it has no id to move or end.
TEST_F(SdlInputTest, UnknownFingerMovesAndEndsAreIgnored) {
    EXPECT_FALSE(send(finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f)));
    EXPECT_FALSE(send(finger(SDL_FINGERUP, 5, 0.1f, 0.1f)));
    EXPECT_TRUE(deliver().empty());
}

}  // namespace
