/*
 * Walks a scene's node tree and draws each visible node as a textured rectangle. draw() reads the
 * view's mapping into view_, and drawNode() multiplies each node's local transform onto its
 * parent's on the way down, so drawTexture() receives a complete mapping from content space to
 * target pixels. Textures come from two caches: pictures by surface slot, labels by address
 * together with an owner and a revision. Both caches belong to one SDL renderer, which must
 * outlive this object.
 */
#include "engine/sdl/scene_renderer.h"

#include <cmath>
#include <numbers>

#include <SDL_ttf.h>

#include "engine/core/label.h"
#include "engine/core/log.h"
#include "engine/core/menu.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/picture_surface.h"

namespace engine::sdl {
namespace {

using Affine = SceneRenderer::Affine;

// Applies m first and p second, so a parent's transform goes on the left and the child's on the
// right. Swapping them would move children along the wrong axes.
Affine operator*(const Affine& p, const Affine& m) {
    return {p.a * m.a + p.c * m.b,         p.b * m.a + p.d * m.b,
            p.a * m.c + p.c * m.d,         p.b * m.c + p.d * m.d,
            p.a * m.tx + p.c * m.ty + p.tx, p.b * m.tx + p.d * m.ty + p.ty};
}

// The node's space (origin at the bottom left of its content) to its parent's.
Affine localTransform(const Node& node, Size content) {
    const float sx = node.scaleX();
    const float sy = node.scaleY();
    Affine m{sx, 0, 0, sy, 0, 0};
    if (const float degrees = node.rotation(); degrees != 0) {
        // Clockwise on screen, with y pointing up in the scene.
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        // At 90 degrees and scale 1 this is {0, -1, 1, 0}: the node's x axis (1, 0) goes to (0,
        // -1), straight down with y up, which is a clockwise quarter turn. Scale applies before
        // rotation, along the node's own axes.
        m = {cos * sx, -sin * sx, sin * sy, cos * sy, 0, 0};
    }
    const Vec2 anchor = node.anchorPoint();
    const float ax = anchor.x * content.width;
    const float ay = anchor.y * content.height;
    const Vec2 position = node.position();
    // Shifts the node so that its anchor lands on its position after scaling and rotation. With
    // width 100, anchor 0.5, scale 2 and x position 200, tx is 200 - 2 * 50 = 100, and the anchor
    // maps back to 2 * 50 + 100 = 200.
    m.tx = position.x - (m.a * ax + m.c * ay);
    m.ty = position.y - (m.b * ax + m.d * ay);
    return m;
}

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// Whole pixels with rounded edges, so pictures that meet in the scene meet on
// screen (truncating the width would open gaps).
SDL_Rect pixelRect(float cx, float cy, float w, float h) {
    // The edges are rounded and the size follows from them. Two pictures 10.5 wide, from 5 to 15.5
    // and from 15.5 to 26, get the pixels 5 to 16 and 16 to 26, so the shared edge rounds alike
    // for both.
    const auto x0 = static_cast<int>(std::lround(cx - w / 2));
    const auto y0 = static_cast<int>(std::lround(cy - h / 2));
    const auto x1 = static_cast<int>(std::lround(cx + w / 2));
    const auto y1 = static_cast<int>(std::lround(cy + h / 2));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* target, SDL_ScaleMode scaling) : target_(target), scaling_(scaling) {}

// The target is not owned, but it must still exist here, because the textures were made by it.
SceneRenderer::~SceneRenderer() {
    for (const PictureTexture& entry : pictures_)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (auto& [label, entry] : labels_)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
}

void SceneRenderer::clear() {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
}

void SceneRenderer::draw(const Scene& scene, const Scene* outgoing, float fade) {
    clear();
    const View* view = Director::get().view();
    if (view == nullptr) return;
    // The view's mapping is affine: read it off two points.
    const Vec2 origin = view->sceneToView({0, 0});
    const Vec2 unit = view->sceneToView({1, 1});
    // Only the scale and the offset are taken, so the view's mapping must not rotate or skew. If
    // (0, 0) maps to (0, 640) and (1, 1) to (2, 638), this gives {2, 0, 0, -2, 0, 640}; the
    // negative d turns y downwards.
    view_ = {unit.x - origin.x, 0, 0, unit.y - origin.y, origin.x, origin.y};

    labelsDrawn_ = 0;
    // One scene is drawn per frame, even during a fade. At fade 0.25 the outgoing scene is
    // darkened by 0.5, at 0.5 the incoming scene starts fully black, and at 0.75 it is darkened by
    // 0.5.
    if (outgoing != nullptr && fade < 0.5f) {
        drawNode(*outgoing, view_);
        darken(fade * 2);
    } else {
        drawNode(scene, view_);
        if (outgoing != nullptr) darken((1 - fade) * 2);
    }
    // Comes after the drawing because its threshold uses the number of labels drawn in this frame.
    forgetDeadLabels();
}

void SceneRenderer::drawNode(const Node& node, const Affine& parent) {
    if (!node.isVisible()) return;
    const Size content = node.contentSize();
    const Affine world = parent * localTransform(node, content);

    // Children below z 0 are drawn behind their parent.
    const auto& children = node.children();
    // Relies on the children being sorted by z: this loop stops at the first child that is not
    // negative, and the loop at the end carries on from the same iterator.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) drawNode(**child, world);

    const int opacity = node.opacity();
    // Zero opacity skips the node's own picture or text only; its children are still drawn.
    if (opacity > 0) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            const Picture& picture = sprite->picture();
            if (SDL_Texture* texture = pictureTexture(picture))
                drawTexture(texture, picture.width, picture.height, content, world, opacity);
        } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
            const Picture& picture = item->shownPicture();
            if (SDL_Texture* texture = pictureTexture(picture))
                drawTexture(texture, picture.width, picture.height, content, world, opacity);
        } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
            const LabelTexture& text = labelTexture(*label);
            if (text.texture != nullptr) drawTexture(text.texture, text.width, text.height, content, world, opacity);
        }
    }

    for (; child != children.end(); ++child) drawNode(**child, world);
}

void SceneRenderer::drawTexture(SDL_Texture* texture, int width, int height, Size content, const Affine& world,
                                int opacity) {
    if (width <= 0 || height <= 0) return;
    // Texture pixels (y down) to target pixels: the content box's axes,
    // scaled to the texture and with v turned downwards.
    const float fu = content.width / static_cast<float>(width);
    // One texture pixel's height in content units, negative because texture rows run down while
    // the node's y runs up. A content height of 100 over a 50 pixel texture gives -2; with world.d
    // at -2 this makes vb 4, and 4 * 50 rows cover 200 target pixels.
    const float fv = -content.height / static_cast<float>(height);
    const float ua = world.a * fu, ub = world.b * fu;
    const float va = world.c * fv, vb = world.d * fv;
    // The centre of the content box in target pixels. Both ways of drawing place the rectangle
    // around it, and SDL_RenderCopyEx turns about the rectangle's centre when given no other
    // point.
    const float cx = world.a * content.width / 2 + world.c * content.height / 2 + world.tx;
    const float cy = world.b * content.width / 2 + world.d * content.height / 2 + world.ty;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);

    // The modulation stays on the texture, and nodes showing the same picture share one texture,
    // so it has to be set again before each copy.
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(opacity));
    // Upright and unmirrored, with no rotation or flip to apply, so a plain copy is enough.
    if (ub == 0 && va == 0 && ua > 0 && vb > 0) {
        const SDL_Rect dst = pixelRect(cx, cy, ua * w, vb * h);
        SDL_RenderCopy(target_, texture, nullptr, &dst);
        return;
    }
    // A rotated rectangle, mirrored along u where the mapping turns over.
    const float det = ua * vb - va * ub;
    // su is the length that one texture pixel covers along u. Dividing the area |det| by it gives
    // the height sv, which keeps the area of a skewed box while its shape becomes a rectangle. A
    // zero det means the box has collapsed to a line or a point and there is nothing to draw.
    const float su = std::hypot(ua, ub);
    if (det == 0 || su == 0) return;
    const bool mirrored = det < 0;
    // When mirrored, the angle is taken from the reversed u axis, since the horizontal flip
    // already turns u around. A scaleX of -1 thus gives angle 0 plus a flip; a scaleY of -1 gives
    // a half turn plus a flip, which together mirror it vertically.
    const float angle = mirrored ? std::atan2(-ub, -ua) : std::atan2(ub, ua);
    const float sv = std::fabs(det) / su;
    const SDL_Rect dst = pixelRect(cx, cy, su * w, sv * h);
    SDL_RenderCopyEx(target_, texture, nullptr, &dst, angle * kDegreesPerRadian, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SceneRenderer::darken(float share) {
    const float clamped = std::fmin(std::fmax(share, 0.0f), 1.0f);
    const auto alpha = static_cast<Uint8>(std::lround(clamped * 255));
    if (alpha == 0) return;
    // Without blending, the fill would replace the scene with solid black instead of darkening it
    // by alpha. A share of 0.5 rounds to alpha 128.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, alpha);
    SDL_RenderFillRect(target_, nullptr);
}

SDL_Texture* SceneRenderer::pictureTexture(const Picture& picture) {
    SDL_Surface* surface = surfaceOf(picture);
    if (surface == nullptr) return nullptr;
    const std::size_t slot = pictureSlot(*surface);
    // Slots are numbered across the whole run, not per renderer, so the table may gain empty
    // entries for pictures that this renderer has not drawn.
    if (slot >= pictures_.size()) pictures_.resize(slot + 1);
    PictureTexture& entry = pictures_[slot];
    if (entry.texture == nullptr && !entry.failed) {
        // A failure is reported once; the picture is then left out.
        entry.texture = SDL_CreateTextureFromSurface(target_, surface);
        entry.failed = entry.texture == nullptr;
        if (entry.failed) {
            warn("draw: cannot make a texture of %s: %s", picture.file.c_str(), SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, scaling_);
            ++pictureTextures_;
        }
    }
    return entry.texture;
}

const SceneRenderer::LabelTexture& SceneRenderer::labelTexture(const Label& label) {
    ++labelsDrawn_;
    LabelTexture& entry = labels_[&label];
    // Labels are keyed by address, and a new label can be allocated where a dead one was. The weak
    // owner exposes that case, where the revision alone could match by chance.
    const bool same = !entry.owner.expired() && entry.owner.lock().get() == &label;
    if (same && entry.revision == label.revision()) return entry;

    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    // The new revision is recorded before anything can fail. An empty text, a missing font or a
    // failed render therefore leaves a null texture that is not tried again until the label's
    // revision changes. The old texture is destroyed first because this assignment overwrites the
    // last pointer to it.
    entry = LabelTexture{label.weak_from_this(), label.revision(), nullptr, 0, 0};
    ++labelRenders_;
    if (label.string().empty()) return entry;
    TTF_Font* font = Fonts::get().font(content().fullPath(label.fontFile()), label.fontSize());
    if (font == nullptr) return entry;
    const Color3 color = label.color();
    // The colour is rendered into the texture at full alpha; the node's opacity is applied later,
    // when the texture is drawn.
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.string().c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (text == nullptr) {
        warn("draw: cannot draw the text \"%s\": %s", label.string().c_str(), TTF_GetError());
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(target_, text);
    entry.width = text->w;
    entry.height = text->h;
    SDL_FreeSurface(text);
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, scaling_);
    }
    return entry;
}

void SceneRenderer::forgetDeadLabels() {
    // Sweeps only when the cache has outgrown its use: with 10 labels drawn, that is above 36
    // entries. The sweep removes labels that no longer exist; living ones that were not drawn keep
    // their textures.
    if (labels_.size() <= 2 * labelsDrawn_ + 16) return;
    std::erase_if(labels_, [](auto& item) {
        if (!item.second.owner.expired()) return false;
        if (item.second.texture != nullptr) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine::sdl
