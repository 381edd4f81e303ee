// The window's own renderer drawing into an off-screen software surface, with its
// picture and text caches and a letterbox that fills the surface: for the tests that
// look at the pixels a world is drawn as, with no window or display.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "app/renderer.h"
#include "app/text_renderer.h"
#include "app/textures.h"

namespace testsupport {

struct SoftwareTargetDef {
  int width = 1080, height = 1920;
  std::filesystem::path assets;  // where the pictures are read from
  bool blend = false;            // the SDL renderer's own draws blended
  bool blitIntoSurface = false;  // the renderer told the surface: prepared copies are blitted straight into it
};

struct SoftwareTarget {
  explicit SoftwareTarget(const SoftwareTargetDef& definition)
      : def(definition),
        surface(SDL_CreateRGBSurfaceWithFormat(0, def.width, def.height, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface)) {
    if (def.blend) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    textures = std::make_unique<app::TextureCache>(sdl, def.assets);
    texts = std::make_unique<app::TextRenderer>(sdl);
    renderer = std::make_unique<app::Renderer>(sdl, *textures, *texts, def.blitIntoSurface ? surface : nullptr);
    box = app::Letterbox::fit(def.width, def.height, def.width, def.height);
  }
  ~SoftwareTarget() {
    renderer.reset();
    texts.reset();
    textures.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  // A new picture cache and renderer on the same surface, as at the start: nothing
  // decoded, prepared or kept from the frames before.
  void renewPictures() {
    renderer.reset();
    textures = std::make_unique<app::TextureCache>(sdl, def.assets);
    renderer = std::make_unique<app::Renderer>(sdl, *textures, *texts, def.blitIntoSurface ? surface : nullptr);
  }

  const SoftwareTargetDef def;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<app::TextureCache> textures;
  std::unique_ptr<app::TextRenderer> texts;
  std::unique_ptr<app::Renderer> renderer;
  app::Letterbox box;
};

}  // namespace testsupport
