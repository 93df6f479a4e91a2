// Vector arithmetic in a particle update: 1 000 000 particles moved by their velocities, slowed and pulled down,
// written with ofxVec2f's operators, against the same update on plain structs of floats: one as large as an
// ofxVec2f (its three floats and the pointer its virtual destructor brings), which shows what the operators cost,
// and one of two floats, which shows what the larger layout costs on top.
#include <benchmark/benchmark.h>
#include <sparkfield/core/ofPoint.h>

#include <vector>

namespace {

constexpr long particles = 1000000;
constexpr float drag = 0.99f, gravity = 0.05f, step = 0.5f;

void perParticle(benchmark::State& state) {
    state.counters["ns_per_particle"] = benchmark::Counter(static_cast<double>(state.iterations() * particles),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void updateVectors(benchmark::State& state) {
    struct Particle {
        ofxVec2f position, velocity;
    };
    std::vector<Particle> all(particles, Particle{ofxVec2f(1, 2), ofxVec2f(0.5f, -1)});
    const ofxVec2f pull(0, gravity);
    for (auto _ : state) {
        for (Particle& p : all) {
            p.velocity = p.velocity * drag + pull;
            p.position += p.velocity * step;
        }
        benchmark::DoNotOptimize(all.data());
        benchmark::ClobberMemory();
    }
    perParticle(state);
}

// Plain floats in the footprint of an ofxVec2f.
void updatePlainSameSize(benchmark::State& state) {
    struct Vector {
        void* padding;
        float x, y, z;
    };
    static_assert(sizeof(Vector) == sizeof(ofxVec2f));
    struct Particle {
        Vector position, velocity;
    };
    std::vector<Particle> all(particles, Particle{{nullptr, 1, 2, 0}, {nullptr, 0.5f, -1, 0}});
    for (auto _ : state) {
        for (Particle& p : all) {
            p.velocity.x = p.velocity.x * drag;
            p.velocity.y = p.velocity.y * drag + gravity;
            p.position.x += p.velocity.x * step;
            p.position.y += p.velocity.y * step;
        }
        benchmark::DoNotOptimize(all.data());
        benchmark::ClobberMemory();
    }
    perParticle(state);
}

void updatePlainTwoFloats(benchmark::State& state) {
    struct Particle {
        float x, y, vx, vy;
    };
    std::vector<Particle> all(particles, Particle{1, 2, 0.5f, -1});
    for (auto _ : state) {
        for (Particle& p : all) {
            p.vx *= drag;
            p.vy = p.vy * drag + gravity;
            p.x += p.vx * step;
            p.y += p.vy * step;
        }
        benchmark::DoNotOptimize(all.data());
        benchmark::ClobberMemory();
    }
    perParticle(state);
}

}  // namespace

BENCHMARK(updateVectors)->Unit(benchmark::kMillisecond);
BENCHMARK(updatePlainSameSize)->Unit(benchmark::kMillisecond);
BENCHMARK(updatePlainTwoFloats)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
