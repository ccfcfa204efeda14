/*
 * Saves an RGBA image as a PNG by lending its pixels to an SDL surface for SDL_image to encode.
 * Each failure is logged and returned as false.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace platform {

bool PngWriter::Save(const engine::Image& image, const std::string& path) {
  if (image.Empty()) {
    engine::Log::Error("[PngWriter] Nothing to write to {}: the image is empty", path);
    return false;
  }
  // The surface borrows the pixels without copying, so the image must outlive it, and freeing it
  // leaves them alone. Rows are tightly packed at four bytes a pixel.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    engine::Log::Error("[PngWriter] Could not wrap a {}x{} image for {}: {}", image.width, image.height, path,
                       SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) engine::Log::Error("[PngWriter] Could not write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform
