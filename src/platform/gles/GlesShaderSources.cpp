/*
 * Holds the GLSL ES 3.00 text for meshes, their shadow pass, flat quads and the interface, as
 * strings that are compiled only when the program hands them to the driver. Each vertex shader
 * feeds the fragment shader of the same kind through matching `out` and `in` names and types, so a
 * change to one side needs the same change on the other. The mesh and shadow vertex shaders share
 * one prefix and must agree on where a vertex lands. Colours arrive linear and are written gamma
 * encoded. Attribute locations and uniform names are the contract with the code that draws.
 */
#include "platform/gles/GlesShaderSources.h"

#include <string>

namespace platform {

namespace {

// The vertex inputs of a mesh and where its model matrix comes from, shared by the colour and
// the shadow pass so that both read the mesh pool's slot table the same way. A pooled vertex
// names its slot; each slot is eight texels of the table (matrix, colours, surface, flags), 128
// slots to a row.
const char* const kMeshInputs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in float aSlot;
uniform int uPooled;
uniform highp sampler2D uSlots;
ivec2 SlotTexel() {
  int slot = int(aSlot + 0.5);
  return ivec2((slot % 128) * 8, slot / 128);
}
mat4 Model() {
  if (uPooled != 1) return aModel;
  ivec2 at = SlotTexel();
  return mat4(texelFetch(uSlots, at, 0), texelFetch(uSlots, at + ivec2(1, 0), 0),
              texelFetch(uSlots, at + ivec2(2, 0), 0), texelFetch(uSlots, at + ivec2(3, 0), 0));
}
)";

// The prefix goes first because it carries the `#version` line. A slot fills eight texels in one
// row: slot 130 starts at x = (130 % 128) * 8 = 16, y = 1. A zero in `model[3][3]`, which is 1 in
// an ordinary affine matrix, marks a mesh to skip: all its vertices collapse to one point outside
// the clip volume. The inverse transpose keeps normals perpendicular under uneven scaling, so a
// model must not be scaled to zero. `vSurface` packs fill, emissive and the texture offset; a
// pooled mesh receives shadow only if both its own flag and `uShadowed` are on.
const std::string kMeshVertexSource = std::string(kMeshInputs) + R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalBias;
// Drawn from the mesh pool, place and material come from the slot table, not from uniforms.
uniform vec4 uBaseColour;
uniform vec4 uFillColour;
uniform float uFill;
uniform float uEmissive;
uniform vec2 uUvOffset;
uniform int uLit;
uniform int uShadowed;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
out vec4 vLight;
out vec4 vBaseColour;
out vec4 vFillColour;
out vec4 vSurface;
flat out ivec2 vFlags;
void main() {
  mat4 model = Model();
  if (uPooled == 1) {
    ivec2 at = SlotTexel();
    vBaseColour = texelFetch(uSlots, at + ivec2(4, 0), 0);
    vFillColour = texelFetch(uSlots, at + ivec2(5, 0), 0);
    vSurface = texelFetch(uSlots, at + ivec2(6, 0), 0);
    vec4 flags = texelFetch(uSlots, at + ivec2(7, 0), 0);
    vFlags = ivec2(flags.x > 0.5 ? 1 : 0, flags.y > 0.5 ? uShadowed : 0);
  } else {
    vBaseColour = uBaseColour;
    vFillColour = uFillColour;
    vSurface = vec4(uFill, uEmissive, uUvOffset);
    vFlags = ivec2(uLit, uShadowed);
  }
  if (model[3][3] == 0.0) {
    // A pool member this pass does not draw: outside the view, so its triangles are dropped.
    vWorld = vec3(0.0);
    vNormal = vec3(0.0, 1.0, 0.0);
    vColour = vec4(0.0);
    vUv = vec2(0.0);
    vLight = vec4(0.0, 0.0, 0.0, 1.0);
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  vec4 world = model * vec4(aPosition, 1.0);
  vNormal = normalize(transpose(inverse(mat3(model))) * aNormal);
  vWorld = world.xyz;
  vColour = aColour;
  vUv = aUv;
  vLight = uLightViewProj * vec4(world.xyz + vNormal * uNormalBias, 1.0);
  gl_Position = uViewProj * world;
}
)";

// Uses the same skip mark as the colour pass. `uLightViewProj` must be the matrix the colour pass
// gets, or its lookups land on the wrong texels. The normal bias is left out here because it
// shifts only the point being looked up, not the depth stored.
const std::string kShadowVertexSource = std::string(kMeshInputs) + R"(
uniform mat4 uLightViewProj;
void main() {
  mat4 model = Model();
  gl_Position = model[3][3] == 0.0 ? vec4(2.0, 2.0, 2.0, 1.0) : uLightViewProj * model * vec4(aPosition, 1.0);
}
)";

}  // namespace

// Points into a string defined above, and must stay below it: variables in one file are
// initialised in order of definition. The strings live as long as the program, so the pointers
// stay valid.
const char* const GlesShaderSources::kMeshVertex = kMeshVertexSource.c_str();
const char* const GlesShaderSources::kShadowVertex = kShadowVertexSource.c_str();

// Builds the source anew at each call, so the caller must keep the string while it uses its
// characters. `shadowTaps` counts one side of the square and must be at least 1, since the sum is
// divided by its square: 4 gives 16 taps at offsets from -1.5 to 1.5 texels, 1 gives a single
// centred tap.
std::string GlesShaderSources::MeshFragment(int shadowTaps) {
  // `#version` has to open a shader, so the define goes after it and the body carries no version
  // line of its own.
  return "#version 300 es\n#define SHADOW_TAPS " + std::to_string(shadowTaps) + "\n" + kMeshFragmentBody;
}

const char* const GlesShaderSources::kMeshFragmentBody = R"(precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
in vec4 vLight;
in vec4 vBaseColour;
in vec4 vFillColour;
in vec4 vSurface;
flat in ivec2 vFlags;
uniform sampler2D uTexture;
uniform int uTextured;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
uniform float uShadowStrength;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 fragColour;

float SunVisible() {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Filtered taps over a square of texels, SHADOW_TAPS along each side: soft edges without
  // banding. A fixed count, so that the loop unrolls.
  float sum = 0.0;
  const float middle = float(SHADOW_TAPS - 1) * 0.5;
  for (int y = 0; y < SHADOW_TAPS; ++y) {
    for (int x = 0; x < SHADOW_TAPS; ++x) {
      vec2 offset = (vec2(float(x), float(y)) - middle) * uShadowTexel;
      sum += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0015));
    }
  }
  return sum / float(SHADOW_TAPS * SHADOW_TAPS);
}

void main() {
  // Most surfaces have no texture: they skip the lookup and its decoding, which would only
  // have given white.
  vec4 tex = vec4(1.0);
  if (uTextured == 1) {
    // Surface textures repeat, so that a scrolled one (a running belt) never runs off its edge.
    vec2 uv = vUv + vSurface.zw;
    tex = textureGrad(uTexture, fract(uv), dFdx(uv), dFdy(uv));
    tex.rgb = pow(tex.rgb, vec3(2.2));
  }
  vec4 albedo = vColour * vBaseColour * tex;
  if (1.0 - vUv.y < vSurface.x) albedo *= vFillColour;
  vec3 colour = albedo.rgb;
  if (vFlags.x == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = dot(n, uTowardsSun);
    float wrap = clamp(facing * 0.5 + 0.5, 0.0, 1.0);
    float visible = vFlags.y == 1 ? SunVisible() : 1.0;
    float direct = wrap * wrap * (1.0 - uShadowStrength * (1.0 - visible));
    vec3 sky = mix(uGround, uSky, n.y * 0.5 + 0.5) * uAmbient;
    colour = albedo.rgb * (sky + uSunColour * direct);
    colour = mix(colour, albedo.rgb, vSurface.y);
  }
  if (uFog == 1) {
    float d = distance(vWorld, uCameraPosition);
    colour = mix(colour, uFogColour, smoothstep(uFogRange.x, uFogRange.y, d));
  }
  fragColour = vec4(pow(clamp(colour, 0.0, 1.0), vec3(1.0 / 2.2)), albedo.a);
}
)";

// Writes no colour: the pass needs only the depth that rasterising leaves behind.
const char* const GlesShaderSources::kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes positions already in world space, so there is no model matrix. Linear 0.5 leaves here as
// about 0.73.
const char* const GlesShaderSources::kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aMode;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColour;
out float vMode;
void main() {
  vUv = aUv;
  // A piece has one colour at all its corners: encoded here once, not at every pixel.
  vColour = vec4(pow(clamp(aColour.rgb, 0.0, 1.0), vec3(1.0 / 2.2)), aColour.a);
  vMode = aMode;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Texels are multiplied without decoding, since the vertex colour is already encoded like them.
// Above mode 0.5 a soft disc is drawn instead, with `vUv` running from 0 to 1 across the quad:
// full alpha up to 0.55 of the radius, half at 0.775, none at 1, so the corners vanish. All
// corners of a quad need the same mode, as it is interpolated.
const char* const GlesShaderSources::kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  vec4 colour = vColour;
  if (vMode > 0.5) {
    float d = length(vUv * 2.0 - 1.0);
    colour.a *= 1.0 - smoothstep(0.55, 1.0, d);
  } else {
    colour *= texture(uTexture, vUv);
  }
  if (colour.a <= 0.003) discard;
  fragColour = colour;
}
)";

// Positions are output pixels from the top left with y downwards, hence the flipped sign: in a
// 1920 by 1080 output, (960, 270) becomes (0, 0.5). Mode and shape must be equal at all corners of
// a quad, because the fragment shader reads them after interpolation. There a pixel exactly on a
// rectangle's edge has distance 0 and keeps half its alpha; with an outline 2 wide, fill and
// outline mix evenly at distance -2.
const char* const GlesShaderSources::kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aMode;
uniform vec2 uOutputSize;
out vec2 vUv;
out vec4 vColour;
out vec4 vOutline;
out vec4 vShape;
out float vMode;
vec3 Encode(vec3 linear) { return pow(clamp(linear, 0.0, 1.0), vec3(1.0 / 2.2)); }
void main() {
  vUv = aUv;
  // A quad has one fill and one outline colour at all its corners: they are encoded here once,
  // not at every pixel.
  vColour = vec4(Encode(aColour.rgb), aColour.a);
  vOutline = vec4(Encode(aOutline.rgb), aOutline.a);
  vShape = aShape;
  vMode = aMode;
  vec2 ndc = aPosition / uOutputSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Rounded rectangles are drawn from their signed distance in output pixels, so edges stay one
// pixel soft at any scale: vUv is then the offset from the centre, vShape the half size, corner
// radius and outline width.
const char* const GlesShaderSources::kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
in vec4 vOutline;
in vec4 vShape;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  if (vMode > 0.5) {
    vec2 half_ = vShape.xy;
    float radius = min(vShape.z, min(half_.x, half_.y));
    vec2 q = abs(vUv) - half_ + radius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float outside = clamp(0.5 + d, 0.0, 1.0);
    vec4 colour = vColour;
    if (vShape.w > 0.0) {
      float inner = clamp(0.5 + d + vShape.w, 0.0, 1.0);
      colour = mix(vColour, vOutline, inner);
    }
    colour.a *= 1.0 - outside;
    if (colour.a <= 0.003) discard;
    fragColour = colour;
  } else {
    vec4 tex = texture(uTexture, vUv);
    fragColour = vColour * tex;
  }
}
)";

}  // namespace platform
