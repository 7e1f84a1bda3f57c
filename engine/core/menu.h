#pragma once
// Menus of image items. A menu sits at the centre of the visible area and its
// items at offsets from it. A touch-down on an enabled, visible item is claimed
// by the menu and never reaches the nodes below; the item's callback runs at
// the touch-up if the touch ends on the same item and it is still enabled.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/core/touch.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static Ptr<MenuItem> create(const std::string& normalFile, const std::string& pressedFile,
                                     Callback callback);
    // A member function of the object that owns the menu.
    template <class T>
    static Ptr<MenuItem> create(const std::string& normalFile, const std::string& pressedFile,
                                     T* target, void (T::*fn)(Node*)) {
        return create(normalFile, pressedFile, [target, fn](Node* sender) { (target->*fn)(sender); });
    }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setNormalImage(std::string_view file);
    void setPressedImage(std::string_view file);
    const std::string& normalImage() const;
    const std::string& pressedImage() const;
    // The picture shown: pressed while a touch holds it down.
    bool isPressed() const { return pressed_; }
    const Picture& shownPicture() const;

    void activate();  // runs the callback
    Size contentSize() const override;

private:
    friend class Menu;
    const Picture* normal_ = nullptr;
    const Picture* pressedPicture_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

class Menu : public Node {
public:
    // Placed at the centre of the visible area, with its own touch listener.
    static Ptr<Menu> create(std::initializer_list<Ptr<MenuItem>> items);
    void addItem(Ptr<MenuItem> item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    MenuItem* itemAt(Vec2 scenePoint) const;

    bool enabled_ = true;
    std::weak_ptr<MenuItem> tracked_;
    int trackedTouch_ = -1;
};

}  // namespace engine
