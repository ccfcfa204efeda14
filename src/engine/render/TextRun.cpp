/*
 * Builds a run of one span, whose zero alpha makes it draw in the run's colour.
 */
#include "engine/render/TextRun.h"

namespace engine {

TextRun TextRun::Plain(std::string text, float fontSize, glm::vec4 colour) {
  TextRun run;
  run.spans.push_back({std::move(text), glm::vec4(0.0f), 1.0f});
  run.fontSize = fontSize;
  run.colour = colour;
  return run;
}

}  // namespace engine
