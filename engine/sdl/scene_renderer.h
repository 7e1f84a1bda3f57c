#pragma once
// Draws scenes with an SDL renderer (a window's or a software one on a
// surface). Scene units become pixels through the director's view.
//
// - Rotation is in degrees and positive turns clockwise on screen.
// - Parents' position, scale and rotation compose; a skew that a rotated
//   child of a non-uniformly scaled parent would need is not drawn (SDL draws
//   rotated rectangles only); the child keeps its area and orientation.
// - Children are drawn in their order (z, then the order added); those with
//   a negative z go behind their parent, the others in front.
// - Opacity is the node's own (a parent's does not carry over to children);
//   an invisible node hides its whole subtree.
// - A fade goes through black: the outgoing scene darkens over the first half,
//   then the incoming scene brightens over the second.
// Textures are made once per picture and kept for the renderer's life; a
// label's texture is made again only when its revision changes.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/core/director.h"

namespace engine {
class Label;
class Node;
struct Picture;
}  // namespace engine

namespace engine::sdl {

class SceneRenderer : public engine::Renderer {
public:
    // `scaling` filters pictures drawn larger or smaller than they are:
    // smooth in the window, nearest pixel for exact screenshots.
    explicit SceneRenderer(SDL_Renderer* target, SDL_ScaleMode scaling = SDL_ScaleModeNearest);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target and draws; the view gives the mapping to pixels.
    void draw(const Scene& scene, const Scene* outgoing, float fade) override;
    // Clears the target to black.
    void clear();

    // How many times label text has been turned into a texture.
    std::uint64_t labelRenders() const { return labelRenders_; }
    // Picture textures made so far.
    std::size_t pictureTextures() const { return pictureTextures_; }

    // Scene (or node) space to target pixels: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };

private:
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        bool failed = false;
    };
    struct LabelTexture {
        std::weak_ptr<const Node> owner;  // tells a new label at a reused address
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    void drawNode(const Node& node, const Affine& parent);
    void drawTexture(SDL_Texture* texture, int width, int height, Size content, const Affine& world,
                     int opacity);
    void darken(float share);
    SDL_Texture* pictureTexture(const Picture& picture);
    const LabelTexture& labelTexture(const Label& label);
    void forgetDeadLabels();

    SDL_Renderer* target_;
    SDL_ScaleMode scaling_;
    Affine view_;
    std::vector<PictureTexture> pictures_;  // by picture slot
    std::unordered_map<const Label*, LabelTexture> labels_;
    std::size_t labelsDrawn_ = 0;
    std::uint64_t labelRenders_ = 0;
    std::size_t pictureTextures_ = 0;
};

}  // namespace engine::sdl
