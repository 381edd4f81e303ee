// PNG encoding of a Cairo surface into memory, so a file is written only when it changes.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace art {

// The PNG bytes of an ARGB32 surface (straight alpha, as libpng stores it).
[[nodiscard]] std::vector<uint8_t> encodePng(cairo_surface_t* surface);

// True when every pixel is fully transparent or all pixels have one colour: a drawing
// that went wrong.
[[nodiscard]] bool isBlank(cairo_surface_t* surface);

}  // namespace art
