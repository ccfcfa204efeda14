/*
 * Empties a frame's draw lists, keeping its camera and lighting settings.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

void RenderFrame::Clear() {
  meshes.clear();
  sprites.clear();
  labels.clear();
  particles.clear();
  ui.commands.clear();
}

}  // namespace engine
