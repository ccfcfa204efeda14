#pragma once

#include <string>

namespace platform {

/// The renderer's GLSL ES 3.00 programs. Colours arrive linear and leave gamma encoded, since
/// the output has no sRGB conversion of its own.
struct GlesShaderSources {
  static const char* const kMeshVertex;
  /// The colour pass's fragment program, averaging `shadowTaps` by `shadowTaps` shadow taps.
  static std::string MeshFragment(int shadowTaps);
  static const char* const kMeshFragmentBody;
  static const char* const kShadowVertex;
  static const char* const kShadowFragment;
  static const char* const kQuadVertex;
  static const char* const kQuadFragment;
  static const char* const kUiVertex;
  static const char* const kUiFragment;
};

}  // namespace platform
