// PNG encoding through Cairo's stream writer, and the blank-picture check.
#include "art/png_writer.h"

#include <cstring>

namespace art {

namespace {
// Encodes a Cairo surface as PNG bytes in memory and tells whether a picture is empty. Cairo calls
// back with chunks of output, which are appended to the vector passed as the closure. Both public
// functions flush the surface first, so that pending drawing has reached the pixels.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<uint8_t> encodePng(cairo_surface_t* surface) {
  std::vector<uint8_t> bytes;
  cairo_surface_flush(surface);
  // A failure drops the partial output, so an empty result means the encoding failed.
  if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    bytes.clear();
  return bytes;
}

// Blank means fully transparent or all one value, so a plain red fill counts as blank too. Pixels
// must be 32 bits with alpha in the top byte.
bool isBlank(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (data == nullptr || w == 0 || h == 0) return true;
  uint32_t first;
  std::memcpy(&first, data, 4);
  bool anyVisible = false, anyDifferent = false;
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, since it may exceed the width in bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0) anyVisible = true;
      if (row[x] != first) anyDifferent = true;
      if (anyVisible && anyDifferent) return false;
    }
  }
  return true;
}

}  // namespace art
