// The lookup filter per megapixel, in its stages, beside a single-thread CPU loop of the same
// formula. Run: filter_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <map>

#include "filter/apply_lookup.h"
#include "filter/lut_filter.h"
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

// Real time: the GL rasteriser draws on threads of its own.
BENCHMARK(BM_ContextSetUp)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uploads)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBack)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyLookup)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CpuLoop)->Arg(1)->Arg(12)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
