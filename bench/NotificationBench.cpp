// What one post through the notification centre costs when every name the program agrees on
// has observers, as in the reading window with both bars: a readout the engine announces with
// every chunk, and a name nobody observes.
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

constexpr int kObserversPerName = 2;
// A name outside the agreed list, so that nobody observes it.
constexpr const char* kUnobserved = "NobodyObservesThisNotification";

struct Population {
    platform::NotificationCenter center;
    std::array<int, kObserversPerName> owners {};
    std::int64_t received = 0;

    Population()
    {
        for (const char* name : NotificationNames::kAll)
            for (const int& owner : owners)
                center.addObserver(
                    &owner, name, [this](const platform::Notification& n) { received += n.object.intValue(); });
    }
};

void BM_PostObserved(benchmark::State& state)
{
    Population p;
    for (auto _ : state)
        p.center.post(NotificationNames::kSetCompletionETANotification, platform::NotificationObject::integer(1));
    benchmark::DoNotOptimize(p.received);
}
BENCHMARK(BM_PostObserved);

void BM_PostUnobserved(benchmark::State& state)
{
    Population p;
    for (auto _ : state)
        p.center.post(kUnobserved, platform::NotificationObject::integer(1));
    benchmark::DoNotOptimize(p.received);
}
BENCHMARK(BM_PostUnobserved);

} // namespace
