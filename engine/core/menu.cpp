/*
 * Turns touches into presses of image items. The menu's listener finds the item under a touch-down
 * and remembers it with the touch's id; later moves only update its pressed look, and the touch-up
 * decides whether its callback runs. Touches with another id are ignored meanwhile, so one menu
 * follows one finger at a time.
 */
#include "engine/core/menu.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/services.h"

namespace engine {
namespace {

// Stands in for an image that was not set, so the getters can return references without a null
// check in each.
const Picture& noPicture() {
    static const Picture empty;
    return empty;
}

const Picture& orNone(const Picture* picture) { return picture ? *picture : noPicture(); }

// The point must be in the menu's space, because an item's boundingBox() is given in its parent's
// coordinates.
bool hits(const MenuItem& item, Vec2 menuPoint) {
    return item.isEnabled() && item.isVisible() && item.boundingBox().containsPoint(menuPoint);
}

}  // namespace

// --- MenuItem -----------------------------------------------------------

Ptr<MenuItem> MenuItem::create(const std::string& normalFile, const std::string& pressedFile,
                                         Callback callback) {
    auto item = std::make_shared<MenuItem>();
    item->setNormalImage(normalFile);
    item->setPressedImage(pressedFile);
    item->callback_ = std::move(callback);
    return item;
}

void MenuItem::setNormalImage(std::string_view file) { normal_ = &content().picture(file); }

void MenuItem::setPressedImage(std::string_view file) { pressedPicture_ = &content().picture(file); }

const std::string& MenuItem::normalImage() const { return orNone(normal_).file; }

const std::string& MenuItem::pressedImage() const { return orNone(pressedPicture_).file; }

const Picture& MenuItem::shownPicture() const { return orNone(pressed_ ? pressedPicture_ : normal_); }

void MenuItem::activate() {
    if (callback_) callback_(this);
}

// Uses the normal picture even while pressed, so a pressed image of another size does not move the
// edges that hit tests use.
Size MenuItem::contentSize() const {
    const Picture& picture = orNone(normal_);
    return {static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

// --- Menu --------------------------------------------------------------------

Ptr<Menu> Menu::create(std::initializer_list<Ptr<MenuItem>> items) {
    auto menu = std::make_shared<Menu>();
    const Size visible = Director::get().visibleSize();
    menu->setPosition(visible.width / 2, visible.height / 2);
    for (const Ptr<MenuItem>& item : items) menu->addItem(item);
    // A raw pointer on purpose: the menu stores this listener, so capturing the shared pointer
    // would make the menu own itself and it would not be freed.
    Menu* self = menu.get();
    TouchListener listener;
    listener.onBegan = [self](const Touch& t) { return self->onTouchBegan(t); };
    listener.onMoved = [self](const Touch& t) { self->onTouchMoved(t); };
    listener.onEnded = [self](const Touch& t) { self->onTouchEnded(t); };
    listener.swallows = true;
    menu->setTouchListener(listener);
    return menu;
}

void Menu::addItem(Ptr<MenuItem> item) {
    if (item) addChild(std::move(item));
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    // With the menu at (240, 160), scale 1 and its parents at the origin, a touch at (300, 160)
    // becomes (60, 0), which compares directly with item offsets.
    const Vec2 local = sceneToNode(scenePoint);
    const std::vector<Ptr<Node>>& items = children();
    // Topmost item first.
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && hits(*item, local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A touch-down under the id being tracked starts that touch afresh.
    if (touch.id() == trackedTouch_) {
        if (const Ptr<MenuItem> held = tracked_.lock()) held->pressed_ = false;
        tracked_.reset();
        trackedTouch_ = -1;
    }
    // While an item is held, a second finger is refused. If the held item has been destroyed,
    // tracked_ has expired and a new touch may start.
    if (!enabled_ || !isVisible() || !tracked_.expired()) return false;
    MenuItem* item = itemAt(touch.location());
    if (!item) return false;
    item->pressed_ = true;
    // Held weakly, so a touch in progress does not keep an item alive after its menu drops it.
    tracked_ = std::static_pointer_cast<MenuItem>(item->shared_from_this());
    trackedTouch_ = touch.id();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id() != trackedTouch_) return;
    // Sliding off the item releases its look and sliding back presses it again; the item stays
    // tracked either way.
    if (const Ptr<MenuItem> item = tracked_.lock()) item->pressed_ = hits(*item, sceneToNode(touch.location()));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id() != trackedTouch_) return;
    // The local shared pointer keeps the item, and the callback stored in it, alive through
    // activate(). Tracking is cleared first, since the menu may be gone once the callback returns.
    const Ptr<MenuItem> item = tracked_.lock();
    tracked_.reset();
    trackedTouch_ = -1;
    if (!item) return;
    item->pressed_ = false;
    // Last: the callback may take the menu, or the whole scene, away.
    if (item->parent() == this && hits(*item, sceneToNode(touch.location()))) item->activate();
}

}  // namespace engine
