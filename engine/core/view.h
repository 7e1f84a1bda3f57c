#pragma once
// The view: the drawing surface (a window, a host surface or an offscreen
// frame) and the design resolution mapped onto it.
//
// Fixed-height policy: the visible height is always the design height and the
// visible width is ceil(frame width * design height / frame height).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/types.h"

namespace engine {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

enum class ResolutionPolicy { FixedHeight };

// A frame's size in pixels where the platform names none: a view made
// without a factory, the desktop window, a script's screen.
inline constexpr Size kDefaultFrameSize{1024, 768};

class View {
public:
    View(std::string name, Size frameSizePixels);
    virtual ~View() = default;

    // The platform's way to open a view when the game asks for one; set by the
    // desktop backend. Without a factory a plain view of kDefaultFrameSize
    // is made.
    using Factory = std::function<std::unique_ptr<View>(const std::string& name)>;
    static void setFactory(Factory factory);
    static std::unique_ptr<View> create(const std::string& name);

    // Handed over before the surface exists.
    static void setSurfaceAttributes(const SurfaceAttributes& attributes);
    static SurfaceAttributes surfaceAttributes();

    const std::string& name() const { return name_; }
    Size frameSize() const { return frame_; }
    // A resize: scenes built afterwards see the new visible size.
    void setFrameSize(Size pixels);

    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    Size visibleSize() const;

    // View pixels (origin top left) to scene units (origin bottom left) and back.
    Vec2 viewToScene(Vec2 viewPoint) const;
    Vec2 sceneToView(Vec2 scenePoint) const;

    // Backends that draw override these.
    virtual bool isOpen() const { return true; }
    virtual void present() {}

private:
    std::string name_;
    Size frame_;
    Size design_;
};

}  // namespace engine
