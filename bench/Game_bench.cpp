// The real game on the fully bought first shelter: whole frames with walking bots beside the
// navigation library's crowd alone, the game's own share of drawing, a save, and a load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "BoughtShelter.h"
#include "engine/navigation/CrowdNative.h"
#include "engine/navigation/NavMeshNative.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "platform/device/FileStorage.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using bench::BoughtShelter;

/// Opens the bought shelter or ends the benchmark with the reason.
bool Open(BoughtShelter& run, benchmark::State& state) {
  std::string error;
  if (run.Open(error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

/// A fresh data folder on disk, removed afterwards.
struct DiskFolder {
  std::filesystem::path path;
  std::unique_ptr<platform::FileStorage> storage;
  DiskFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shelter-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
    std::string error;
    storage = platform::FileStorage::Open(path, &error);
  }
  ~DiskFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

void Frame(benchmark::State& state) {
  BoughtShelter run;
  if (!Open(run, state)) return;
  run.AddWalkers(static_cast<int>(state.range(0)));
  // Settle into walking before measuring.
  for (int i = 0; i < bench::kErrandFrames; ++i) run.WalkFrame();
  std::uint64_t allocations = bench::Allocations();
  bench::PrintAllocationStacks(std::getenv("SHELTER_BENCH_ALLOCATION_STACKS") != nullptr);
  for (auto _ : state) run.WalkFrame();
  bench::PrintAllocationStacks(false);
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(bench::Allocations() - allocations),
                                                     benchmark::Counter::kAvgIterations);
  state.counters["agents"] =
      static_cast<double>(run.world->GetSystem<engine::NavigationSystem>().crowd().Count());
}
BENCHMARK(Frame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The navigation library's crowd alone on the shelter's own mesh, with as many agents as the
// game's crowd holds at that size, the hobos' settings and the same errands.
void BareCrowd(benchmark::State& state) {
  BoughtShelter run;
  if (!Open(run, state)) return;
  run.AddWalkers(static_cast<int>(state.range(0)));
  engine::NavigationSystem& navigation = run.world->GetSystem<engine::NavigationSystem>();
  const int count = navigation.crowd().Count();
  engine::AgentParams settings;
  if (engine::Object* hobo = run.walkers.front().Get()) {
    if (auto* agent = hobo->GetComponent<engine::NavAgent>()) {
      settings.radius = agent->radius;
      settings.height = agent->height;
      settings.speed = agent->speed;
      settings.acceleration = agent->acceleration;
      settings.stoppingDistance = agent->stoppingDistance;
    }
  }
  const engine::NavMesh& mesh = navigation.mesh();
  dtNavMeshQuery* query = mesh.NativeHandles().query;
  dtQueryFilter filter;
  const float extents[3] = {0.5f, 1.0f, 0.5f};
  std::size_t nextSpot = 0;
  auto request = [&](dtCrowd& crowd, int agent) {
    engine::Vec3 spot = run.spots[nextSpot++ % run.spots.size()];
    dtPolyRef ref = 0;
    float snapped[3];
    query->findNearestPoly(&spot.x, extents, &filter, &ref, snapped);
    crowd.requestMoveTarget(agent, ref, snapped);
  };
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(512, engine::CrowdNative::kMaxAgentRadius, mesh.NativeHandles().mesh);
  engine::CrowdNative::Configure(*crowd);
  dtCrowdAgentParams params = engine::CrowdNative::AgentParams(settings, true);
  for (int i = 0; i < count; ++i) {
    int agent = crowd->addAgent(&run.spots[nextSpot++ % run.spots.size()].x, &params);
    if (agent >= 0) request(*crowd, agent);
  }
  int frame = 0;
  for (int i = 0; i < bench::kErrandFrames; ++i) crowd->update(BoughtShelter::kFrame, nullptr);
  for (auto _ : state) {
    crowd->update(BoughtShelter::kFrame, nullptr);
    for (int i = frame++ % bench::kErrandFrames; i < count; i += bench::kErrandFrames) request(*crowd, i);
  }
  state.counters["agents"] = count;
  dtFreeCrowd(crowd);
}
BENCHMARK(BareCrowd)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// A frame with nothing to start: the shelter bought, nobody sent anywhere, the player still.
void QuietFrame(benchmark::State& state) {
  BoughtShelter run;
  if (!Open(run, state)) return;
  run.Step(30);
  // With this set, the stack of every allocation a quiet frame makes is printed.
  const bool stacks = std::getenv("SHELTER_BENCH_ALLOCATION_STACKS") != nullptr;
  std::uint64_t allocations = bench::Allocations();
  std::int64_t quiet = 0;
  for (auto _ : state) {
    std::uint64_t before = bench::Allocations();
    bench::PrintAllocationStacks(stacks);
    run.StepFrames(1);
    bench::PrintAllocationStacks(false);
    if (bench::Allocations() == before) ++quiet;
  }
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(bench::Allocations() - allocations),
                                                     benchmark::Counter::kAvgIterations);
  state.counters["frames_without"] =
      benchmark::Counter(static_cast<double>(quiet), benchmark::Counter::kAvgIterations);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

/// What draws the Draw benchmark's frames: the real renderer in an offscreen window when one
/// opens, else the renderer that only counts.
struct DrawDevice {
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<engine::IRenderer> renderer;
  bool real = false;
  DrawDevice() {
    platform::WindowOptions options;
    options.size = {540, 960};
    options.vsync = false;
    options.hidden = true;
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) options.videoDriver = "offscreen";
    platform::WindowOpenResult opened = platform::SdlWindow::Open(options);
    std::string error;
    if (opened.window) {
      window = std::move(opened.window);
      renderer = platform::GlesRenderer::Create(*window, error);
    }
    real = renderer != nullptr;
    if (!real) renderer = std::make_unique<engine::NullRenderer>(glm::ivec2{540, 960});
  }
};

// The busiest view: the whole shelter bought, a hundred hobos walking about, the interface up.
void Draw(benchmark::State& state) {
  DrawDevice device;
  BoughtShelter run;
  run.renderer = device.renderer.get();
  if (!Open(run, state)) return;
  run.AddWalkers(100);
  for (int i = 0; i < bench::kErrandFrames; ++i) run.WalkFrame();
  auto& drawing = run.world->GetSystem<engine::RenderSystem>();
  drawing.Draw();
  for (auto _ : state) benchmark::DoNotOptimize(drawing.Build().meshes.size());
  drawing.Draw();
  engine::RenderStats stats = device.renderer->Stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["shadow_calls"] = stats.shadowDrawCalls;
  state.counters["ui_calls"] = stats.uiDrawCalls;
  state.counters["meshes"] = stats.meshDraws;
  state.counters["real_renderer"] = device.real ? 1 : 0;
}
BENCHMARK(Draw)->Unit(benchmark::kMicrosecond);

/// The bought shelter playing on a real data folder, its files written as in play.
struct SavedShelter {
  DiskFolder folder;
  BoughtShelter run;
  bool Open(benchmark::State& state) {
    run.storageInUse = folder.storage.get();
    return ::Open(run, state);
  }
  std::string FileName() const { return game::JsonSaveFeature::ShelterFileName(BoughtShelter::kScene); }
};

void Save(benchmark::State& state) {
  SavedShelter saved;
  if (!saved.Open(state)) return;
  auto* currencies = saved.run.world->services.Get<game::CurrenciesFeature>();
  if (currencies == nullptr) {
    state.SkipWithError("the run has no currencies");
    return;
  }
  currencies->SaveSoftCurrency();
  for (auto _ : state) currencies->SaveSoftCurrency();
  state.counters["bytes"] = static_cast<double>(saved.folder.storage->Size(saved.FileName()).value_or(0));
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

// The same bytes written as plainly as the same promise allows: a temporary file, flushed,
// renamed over the old one, the folder flushed.
void BareSave(benchmark::State& state) {
  SavedShelter saved;
  if (!saved.Open(state)) return;
  std::string name = saved.FileName();
  std::string text = saved.folder.storage->Read(name).value_or("");
  std::filesystem::path target = saved.folder.path / name;
  std::filesystem::path temporary = saved.folder.path / (name + ".bare");
  int folder = ::open(saved.folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (auto _ : state) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
      state.SkipWithError("the bare write failed");
      break;
    }
    ::fsync(folder);
  }
  ::close(folder);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BareSave)->Unit(benchmark::kMicrosecond);

// The shelter loaded again over itself from its late-game save: the scene, its navigation mesh
// (built on the first frame) and the save read back.
void LoadShelter(benchmark::State& state) {
  BoughtShelter run;
  if (!Open(run, state)) return;
  for (auto _ : state) {
    if (!run.world->LoadScene(BoughtShelter::kScene)) {
      state.SkipWithError("the shelter did not load");
      break;
    }
    run.StepFrames(1);
  }
}
BENCHMARK(LoadShelter)->Unit(benchmark::kMillisecond);

}  // namespace
