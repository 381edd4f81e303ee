// Draws a world's frame from the engine's draw list, back to front: images (tint, alpha,
// fills, natural size), texts, sprite renderers (mirroring, animator frames) and
// particles. Reads the world only; drawing never changes game state.
#pragma once
#include <SDL_rect.h>

#include <string>
#include <vector>

#include <memory>

#include "app/backdrop.h"
#include "app/draw_bands.h"
#include "app/letterbox.h"
#include "app/pixel_ops.h"
#include "app/repaint_area.h"
#include "app/static_layer.h"
#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/ui.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Color;

namespace eng {
class World;
struct DrawItem;
}  // namespace eng

namespace app {

class TextureCache;
class TextRenderer;
struct Texture;
struct FillCut;
struct PixelTarget;
struct TextPicture;
class PackedSprite;

struct RenderStats {
  int items = 0;     // drawables in the list
  int drawn = 0;     // items shown on the canvas (culled and invisible items excluded)
  int prepared = 0;  // of which were prepared copies (see TextureCache)
  int still = 0;     // leading items that came with the still layer's one copy
  bool stillRedrawn = false;  // the still layer was drawn again this frame
  // Parts of the canvas drawn again, where the items over the still layer changed (the
  // rest left as the last frame drew it); 0: the whole canvas was drawn.
  int parts = 0;
  // Batches of bands drawn (the software path): one, and one more after each drawing
  // the renderer does itself (a turned picture, a text drawn scaled).
  int batches = 0;
};

// The sprites a draw list shows (animator frames included, invisible items left out):
// what a frame decodes together before it draws.
[[nodiscard]] std::vector<std::string> shownSprites(const std::vector<eng::DrawItem>& items);

class Renderer {
 public:
  // `target`: the surface a software `renderer` draws into, when it was made for one
  // (SDL_CreateSoftwareRenderer); a software renderer of a window draws into the
  // window's surface, found by itself. With prepared copies on, pictures are blitted
  // straight into those pixels.
  Renderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts, SDL_Surface* target = nullptr);

  // Clears the output (bars black, the canvas `background`) and draws the frame.
  RenderStats draw(const eng::World& world, const Letterbox& box);
  // The next frame first decodes every picture it shows, several at once (the first
  // frame and the first after a scene load; a frame with many more drawables than the
  // one before does so by itself).
  void preloadNextFrame() { preload_ = true; }
  // What an empty scene shows: deep tank water.
  eng::Color background = eng::Color::rgba8(12, 44, 74);
  // The software path keeps the frame's still layers (the tank picture and what lies
  // still on it) in one surface (see StaticLayer). Off: every item drawn every frame,
  // with the same pixels.
  bool keepStillLayer = true;
  // Bytes of the still layer's surface.
  [[nodiscard]] std::size_t stillLayerBytes() const { return still_.bytes(); }
  // The threads that draw the software frame's bands (default: GF_DRAW_THREADS, else
  // the hardware threads, at most 8); 1 draws it on the calling thread alone. The pixels
  // are the same with any number.
  void setDrawThreads(int threads);
  [[nodiscard]] int drawThreads() const { return drawThreads_; }
  // Bands a batch is cut into; 0: four per thread (one with one thread).
  int drawBands = 0;

 private:
  eng::DrawList drawList_;  // this frame's items, kept for the next
  void drawImage(const eng::DrawItem& item);
  void drawSprite(const eng::DrawItem& item);
  void drawText(const eng::DrawItem& item);
  // A text's picture and its place on whole pixels when it is drawn at its own size;
  // null when nothing shows. `key`: set to the picture's name.
  [[nodiscard]] const TextPicture* placeText(const eng::DrawItem& item, SDL_FRect& dst, eng::Vec2& centre,
                                             std::string* key);
  [[nodiscard]] bool straightText(const eng::DrawItem& item, const TextPicture& pic, const SDL_FRect& dst) const;
  void drawParticles(const eng::DrawItem& item);
  void drawParticlesStraight(const eng::DrawItem& item);
  // A sprite over the item's rectangle (or its natural size), mirrored by `flip`
  // and by negative sizes, cut by a fill.
  void drawPicture(const std::string& sprite, const eng::DrawItem& item, eng::FillMethod method, float amount,
                   bool flip, eng::Color color);
  // The leading items that lie still, shown with one copy of the still layer (redrawn
  // first when they changed); returns how many. 0: none, draw every item.
  int showStillLayer(const std::vector<eng::DrawItem>& items, bool covered);
  // The item as the software path draws it; false when it is not drawn that way (turned,
  // a text, particles, a pie fill, a picture of natural size).
  [[nodiscard]] bool planStill(const eng::DrawItem& item, LayerDraw& out);
  // A picture prepared whole at its drawn size, on whole pixels; a fill's cut shows part.
  [[nodiscard]] LayerDraw straightPicture(const std::string& sprite, eng::Vec2 centre, eng::Vec2 half, bool flipX,
                                          bool flipY, const FillCut& cut, const SDL_FRect& dst, SDL_Color c) const;
  // A plain rectangle on whole pixels.
  [[nodiscard]] static LayerDraw straightFill(const SDL_FRect& dst, SDL_Color c);
  void drawPlanned(const LayerDraw& d);
  // Where an item not drawn as a plan may draw, at most; `known` false when that is not
  // known before it is drawn.
  // `each`: also each particle's place, for particles.
  [[nodiscard]] SDL_Rect boundsOf(const eng::DrawItem& item, bool& known, std::vector<SDL_Rect>* each = nullptr);
  // With the still layer shown and the window's pixels left as the last frame drew
  // them: the parts of the canvas where the items over the layer drew otherwise then
  // or do now, to be drawn again; empty when the whole canvas must be.
  [[nodiscard]] std::vector<SDL_Rect> repaintParts(const std::vector<eng::DrawItem>& items, std::size_t first);
  // Whether what the item draws is made (prepared copy, text picture) to go into the
  // still layer; a picture not made yet is asked for.
  [[nodiscard]] bool readyForLayer(const LayerDraw& d);
  void blitPlanned(const Texture& picture, const LayerDraw& d);
  void fillPlanned(const LayerDraw& d);
  // The letterbox an item is drawn with: the tank's (whole pixels for the tank picture)
  // for the tank picture and everything on it.
  [[nodiscard]] const Letterbox& boxFor(const eng::DrawItem& item) const;
  // A plain rectangle of `color` (an image without a sprite).
  void drawPlain(const eng::DrawItem& item, eng::FillMethod method, float amount, eng::Color color);
  // Covers `area` (output pixels) with translucent colour from solid tiles; false when
  // no tile could be made.
  bool fillTiled(const SDL_FRect& area, SDL_Color color);
  // A radial fill of a prepared picture blitted straight; false when it has no packed
  // copy yet (drawn through the renderer instead).
  bool drawPieStraight(const std::string& sprite, const eng::DrawItem& item, eng::Vec2 half, bool flipX, bool flipY,
                       float amount, eng::Color color);
  void drawRadial(const Texture* texture, const eng::DrawItem& item, eng::Vec2 half, bool flipX, bool flipY,
                  float amount, eng::Color color);
  // Off the canvas by the item's own rectangle: skipped before its texture is touched,
  // so the parts of a wide tank out of view cost nothing.
  [[nodiscard]] bool culled(const eng::DrawItem& item) const;
  // The surface to blit into this frame, or null (no software renderer, no copies).
  [[nodiscard]] SDL_Surface* straightTarget() const;
  // A prepared surface onto the target at whole pixels, after the renderer's queue.
  // `within`: the part of the output it may cover (a fill's cut).
  void blit(const Texture& picture, int x, int y, const SDL_Rect& within);
  void blitPacked(const PackedSprite& picture, int x, int y, const SDL_Rect& within, std::uint8_t alpha = 255);
  // The still layer's part under `area` (output pixels) copied back.
  void copyStill(const SDL_Rect& area);
  // The renderer's queue drawn into the pixels (before the planned pixels drawn after it).
  void flushQueue();
  // Before a drawing by the renderer itself: what is planned is drawn first.
  void beginSdl();
  // Draws the planned pixel operations into this frame's target, in bands (after those
  // launched).
  void runOps();
  // The other threads start drawing what is planned so far, while this one goes on.
  void launchOps();
  // What was launched is drawn.
  void settleOps();
  [[nodiscard]] PixelBands bandsFor(const PixelOps& ops) const;
  // True when the item is an opaque picture over the whole canvas (the tank
  // background): what is under it need not be drawn.
  [[nodiscard]] bool coversCanvas(const eng::DrawItem& item);
  [[nodiscard]] bool offCanvas(eng::Vec2 centrePixels, float radiusPixels) const;
  // The bars beside or above the canvas: the scene's background softened (Backdrop),
  // else black.
  void fillBars(const std::vector<eng::DrawItem>& items, const SDL_Rect (&bars)[4]);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;       // given by the owner, or null
  bool software_ = false;     // SDL's software renderer
  SDL_Surface* straight_ = nullptr;  // this frame's blit target
  bool queued_ = false;       // renderer commands not yet flushed
  bool preload_ = true;       // decode this frame's pictures together first
  std::size_t drawnBefore_ = 0;  // drawables in the frame before
  SDL_Rect clip_{};           // the canvas in output pixels
  TextureCache& textures_;
  TextRenderer& texts_;
  Letterbox box_;        // the item's being drawn
  Letterbox screenBox_;  // this frame's
  // The tank picture's object when the first item is one covering the canvas; it and
  // its descendants are drawn moved by under half a pixel (`tankBox_`) so that the
  // picture sits on whole pixels and everything on it moves with it pixel for pixel.
  const eng::GameObject* tank_ = nullptr;
  Letterbox tankBox_;
  StaticLayer still_;
  int stillFrames_ = 0;
  int stillX_ = 0, stillY_ = 0;  // the layer's corner in output pixels this frame
  int seenX_ = 0, seenY_ = 0;    // and in the frame before that showed it
  // The items over the layer as the last frame drew them, to find what changed.
  struct Piece {
    bool planned = false;  // `draw` says all it draws
    LayerDraw draw;
    SDL_Rect area{};       // where it drew, at most
    std::vector<SDL_Rect> each;  // particles: where each drew
  };
  struct LastFrame {
    bool valid = false;
    const SDL_Surface* target = nullptr;
    int width = 0, height = 0;
    SDL_Rect canvas{};
    std::uint64_t layer = 0;
    std::size_t held = 0;
    int layerX = 0, layerY = 0;
    std::vector<Piece> pieces;
  };
  LastFrame last_;
  int skipParts_ = 0;    // frames left before parts are looked for again
  int missedParts_ = 0;  // times in a row parts did not pay
  RepaintArea repaint_;
  RenderStats stats_;
  Backdrop backdrop_;
  PixelOps ops_;       // planned, not yet drawn
  PixelOps launched_;  // being drawn by the other threads
  PixelBands launchedBands_;
  int drawThreads_ = drawThreadsFromEnvironment();
  std::unique_ptr<BandPool> pool_;  // made at the first batch with more than one thread
};

}  // namespace app
