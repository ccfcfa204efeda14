/*
 * Checks that the renderer without a screen still keeps the books: it hands out handles, counts
 * what a frame submits and what it would draw, and refuses bad input with an error. A test creates
 * meshes, fills a RenderFrame, passes it to Draw and then reads Stats. Errors expected from a call
 * are announced before that call.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Colour.h"
#include "engine/render/MeshBuilder.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

TEST(NullRenderer, CountsWhatAFrameAsksForAndHonoursLayers) {
  NullRenderer renderer;
  const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1.0f));
  const MeshHandle mesh = renderer.CreateMesh(box);
  ASSERT_TRUE(mesh);
  RenderFrame frame;
  // A mesh is drawn when its layers share a bit with this mask: 0b01 and 0b11 do, 0b10 does not.
  frame.layerMask = 0b01;
  frame.meshes.push_back({mesh, {}, glm::mat4(1.0f), 0b01});
  frame.meshes.push_back({mesh, {}, glm::mat4(1.0f), 0b11});
  frame.meshes.push_back({mesh, {}, glm::mat4(1.0f), 0b10});
  renderer.Draw(frame);
  // The masked mesh still counts as submitted, so there are three mesh draws but triangles for
  // only two boxes.
  EXPECT_EQ(renderer.Stats().meshDraws, 3u);
  EXPECT_EQ(renderer.Stats().triangles, box.TriangleCount() * 2);
}

TEST(NullRenderer, ReleasedOrUnknownHandlesAreErrorsThatSkipTheDraw) {
  NullRenderer renderer;
  const MeshHandle first = renderer.CreateMesh(MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1.0f)));
  renderer.ReleaseMesh(first);
  const MeshHandle second = renderer.CreateMesh(MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1.0f)));
  EXPECT_NE(first, second);  // a released id is never handed out again
  EXPECT_EQ(renderer.MeshCount(), 1u);

  RenderFrame frame;
  frame.meshes.push_back({first, {}, glm::mat4(1.0f)});
  frame.meshes.push_back({second, {}, glm::mat4(1.0f)});
  // The last two values are the layers and the submesh; the box has no submesh 3.
  frame.meshes.push_back({second, {}, glm::mat4(1.0f), 1, 3});
  support::ExpectLog::Error("mesh 1 does not exist; draw skipped");
  support::ExpectLog::Error("has no submesh 3");
  renderer.Draw(frame);
  // Two of the three draws are skipped with an error, and the valid one between them still goes
  // through.
  EXPECT_EQ(renderer.Stats().drawCalls, 1u);

  support::ExpectLog::Error("ReleaseMesh: mesh 1 does not exist");
  renderer.ReleaseMesh(first);
  support::ExpectLog::Error("UpdateTexture: texture 9 does not exist");
  EXPECT_FALSE(renderer.UpdateTexture({9}, Image(2, 2)));
  support::ExpectLog::Error("CreateTexture refused an image of 0x0");
  EXPECT_FALSE(renderer.CreateTexture(Image()));
  Mesh broken = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1.0f));
  // One normal fewer than there are positions makes the mesh invalid, so no handle is given out.
  broken.normals.pop_back();
  support::ExpectLog::Error("CreateMesh refused");
  EXPECT_FALSE(renderer.CreateMesh(broken));
}

TEST(NullRenderer, ReadsBackTheClearColourAndMeasuresText) {
  NullRenderer renderer({4, 3});
  RenderFrame frame;
  frame.clearColour = Colour::Hex(0x336699);
  renderer.Draw(frame);
  const Image image = renderer.ReadPixels();
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 3);
  // The clear colour is held as linear values, so reading it back has to convert to the same sRGB
  // bytes. Column 3, row 2 is the last pixel of the 4 x 3 image.
  EXPECT_EQ(image.At(3, 2), glm::u8vec4(0x33, 0x66, 0x99, 255));

  TextRun run = TextRun::Plain("Shelter", 40.0f, glm::vec4(1.0f));
  const glm::vec2 one = renderer.TextMeasure().Measure(run);
  EXPECT_GT(one.x, 100.0f);
  // The box has room for 1.2 words, so two words must break into two lines and double the height.
  run.wrapWidth = one.x * 1.2f;
  run.spans[0].text = "Shelter Shelter";
  EXPECT_NEAR(renderer.TextMeasure().Measure(run).y, one.y * 2.0f, 1e-3f);

  EXPECT_FALSE(renderer.SavePng("/nonexistent/shot.png"));
  // The warning shows that saving fails for lack of an encoder, not because of the path.
  EXPECT_TRUE(support::ExpectLog::Contains(LogLevel::Warning, "no image encoder"));
}

}  // namespace
}  // namespace engine
