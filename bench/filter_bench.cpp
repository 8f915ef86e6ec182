// The lookup filter per megapixel, in its stages, beside a single-thread CPU loop of the same
// formula and one copy of the picture's bytes into memory already in use; and the peak
// resident memory of one call, over the picture's bytes.
// Run: filter_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "filter/apply_lookup.h"
#include "filter/lut_filter.h"
#include "filter/read_back_memory.h"
#include "tests/filter/lut_reference.h"
#include "tests/filter/pictures.h"

namespace {

constexpr float kStrength = 0.75f;

struct Sizes {
  std::size_t width, height;
};

// 1 MP and 12 MP, the latter a phone camera's 4:3 picture.
Sizes sizesFor(std::int64_t megapixels) {
  return megapixels == 12 ? Sizes{4000, 3000} : Sizes{1000, 1000};
}

struct Inputs {
  Pixels pixels;
  Pixels lookupPixels;
  std::shared_ptr<UIImage> picture;
  std::shared_ptr<UIImage> lookup;
};

const Inputs& inputs(std::int64_t megapixels) {
  static std::map<std::int64_t, Inputs> made;
  auto found = made.find(megapixels);
  if (found == made.end()) {
    const Sizes sizes = sizesFor(megapixels);
    Pixels pixels = randomPicture(sizes.width, sizes.height, 1);
    Pixels lookupPixels = identityLookup();
    auto picture = makePicture(pixels);
    auto lookup = makePicture(lookupPixels);
    found = made.emplace(megapixels, Inputs{std::move(pixels), std::move(lookupPixels),
                                            std::move(picture), std::move(lookup)})
                .first;
  }
  return found->second;
}

// Time per megapixel, beside the time per run.
void countPerMegapixel(benchmark::State& state) {
  const Sizes sizes = sizesFor(state.range(0));
  const double megapixels = static_cast<double>(sizes.width * sizes.height) / 1e6;
  state.counters["per_MP"] = benchmark::Counter(
      megapixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ContextSetUp(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  for (auto _ : state) {
    LUTFilter filter(in.picture);
    glFinish();
  }
  countPerMegapixel(state);
}

void BM_Uploads(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  LUTFilter filter(in.picture);
  for (auto _ : state) {
    benchmark::DoNotOptimize(filter.loadTexture(in.picture, TextureStore::Use::Picture));
    benchmark::DoNotOptimize(filter.loadTexture(in.lookup, TextureStore::Use::Lookup));
    glFinish();
  }
  countPerMegapixel(state);
}

void BM_Draw(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  LUTFilter filter(in.picture);
  // A first pass leaves both textures, the uniforms and the framebuffer bound.
  filter.processImage(in.lookup, kStrength);
  for (auto _ : state) {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
  }
  countPerMegapixel(state);
}

void BM_ReadBack(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  const Sizes sizes = sizesFor(state.range(0));
  LUTFilter filter(in.picture);
  filter.processImage(in.lookup, kStrength);
  for (auto _ : state) {
    benchmark::DoNotOptimize(filter.imageFromFrameBuffer(static_cast<std::int64_t>(sizes.width),
                                                         static_cast<std::int64_t>(sizes.height)));
  }
  countPerMegapixel(state);
}

void BM_ApplyLookup(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(applyLookup(in.picture, in.lookup, kStrength));
  }
  countPerMegapixel(state);
}

void BM_CpuLoop(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookupReference(in.pixels, in.lookupPixels, kStrength));
  }
  countPerMegapixel(state);
}

// The floor of every transfer: the picture's bytes copied into memory already faulted in.
void BM_CopyIntoUsedMemory(benchmark::State& state) {
  const auto& in = inputs(state.range(0));
  std::vector<std::uint8_t> destination(in.pixels.bytes.size(), 1);
  for (auto _ : state) {
    std::memcpy(destination.data(), in.pixels.bytes.data(), destination.size());
    benchmark::ClobberMemory();
  }
  countPerMegapixel(state);
}

// A line of /proc/self/status, in bytes ("VmRSS", "VmHWM").
double statusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0 && line[std::strlen(key)] == ':') {
      return std::stod(line.substr(std::strlen(key) + 1)) * 1024;
    }
  }
  return 0;
}

// Peak resident memory of one call above the process just before it, in pictures' bytes
// ("peak_x_picture"). Argument 1: a thread that has called before, whose previous result is
// gone, so the kept textures and read-back memory serve again. Argument 2: the first call of a
// thread, with no read-back memory waiting, so that every texture and the result are new (the
// GL driver is loaded already; loading it is a cost of its own, the same for every size).
// The figure is the same at every repetition, so one iteration each.
void BM_PeakMemory(benchmark::State& state) {
  const auto& in = inputs(12);
  const double pictureBytes = static_cast<double>(in.pixels.bytes.size());
  const bool firstOfThread = state.range(0) == 2;
  applyLookup(in.picture, in.lookup, kStrength);
  double peak = 0;
  for (auto _ : state) {
    const auto call = [&] {
      // Writing 5 resets the peak to the present resident size.
      std::ofstream("/proc/self/clear_refs") << "5";
      const double before = statusBytes("VmRSS");
      const auto result = applyLookup(in.picture, in.lookup, kStrength);
      peak = (statusBytes("VmHWM") - before) / pictureBytes;
    };
    if (firstOfThread) {
      // Holds whatever read-back memory waits, untouched, so the call must make its own.
      std::uint8_t* waiting = ReadBackMemory::take(in.pixels.bytes.size());
      std::thread(call).join();
      ReadBackMemory::give(nullptr, waiting, in.pixels.bytes.size());
    } else {
      call();
    }
  }
  state.counters["peak_x_picture"] = peak;
}

// Real time: the GL rasteriser draws on threads of its own.
BENCHMARK(BM_ContextSetUp)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uploads)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBack)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyLookup)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CpuLoop)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyIntoUsedMemory)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
