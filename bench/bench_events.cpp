// The core events at scale: raising an ofEvent<ofEventArgs> whose N listeners each bump a counter, side by side
// with the floor of any event built on Poco's delegates (the same delegates notified from a plain vector) and a
// plain loop over std::function; and registering and removing N listeners. Times are per listener.
#include <Poco/Delegate.h>
#include <benchmark/benchmark.h>
#include <sparkfield/core/ofEvents.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Counter {
    long count = 0;
    void bump(const void*, ofEventArgs&) { ++count; }
};

void perListener(benchmark::State& state, long listeners) {
    state.SetItemsProcessed(state.iterations() * listeners);
    state.counters["ns_per_listener"] = benchmark::Counter(static_cast<double>(state.iterations() * listeners),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void raiseOfEvent(benchmark::State& state) {
    const long n = state.range(0);
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    ofEvent<ofEventArgs> event;
    for (auto& counter : counters) event += Poco::delegate(&counter, &Counter::bump);
    ofEventArgs args;
    for (auto _ : state) notifyEvent(event, args);
    perListener(state, n);
}

void raiseDelegateFloor(benchmark::State& state) {
    const long n = state.range(0);
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    std::vector<std::unique_ptr<Poco::AbstractDelegate<ofEventArgs>>> delegates;
    for (auto& counter : counters) delegates.emplace_back(Poco::delegate(&counter, &Counter::bump).clone());
    ofEventArgs args;
    for (auto _ : state)
        for (const auto& delegate : delegates) delegate->notify(nullptr, args);
    perListener(state, n);
}

void raiseFunctionLoop(benchmark::State& state) {
    const long n = state.range(0);
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    std::vector<std::function<void(ofEventArgs&)>> functions;
    for (auto& counter : counters)
        functions.emplace_back([&counter](ofEventArgs& args) { counter.bump(nullptr, args); });
    ofEventArgs args;
    for (auto _ : state)
        for (const auto& function : functions) function(args);
    perListener(state, n);
}

// Registers n listeners and removes them again, in registration order.
void registerAndRemove(benchmark::State& state) {
    const long n = state.range(0);
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    for (auto _ : state) {
        ofEvent<ofEventArgs> event;
        for (auto& counter : counters) event += Poco::delegate(&counter, &Counter::bump);
        for (auto& counter : counters) event -= Poco::delegate(&counter, &Counter::bump);
    }
    perListener(state, 2 * n);
}

}  // namespace

BENCHMARK(raiseOfEvent)->Arg(1)->Arg(100)->Arg(10000)->Arg(100000);
BENCHMARK(raiseDelegateFloor)->Arg(1)->Arg(100)->Arg(10000)->Arg(100000);
BENCHMARK(raiseFunctionLoop)->Arg(1)->Arg(100)->Arg(10000)->Arg(100000);
BENCHMARK(registerAndRemove)->Arg(100)->Arg(10000)->Arg(100000);
BENCHMARK_MAIN();
