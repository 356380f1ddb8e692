#pragma once
// A benchmark's figure against its reference, both timed in the same run.
// Each iteration times the operation and then the reference, so the two meet
// the same load of a shared machine. The benchmark's own time is the
// operation's (register it with UseManualTime()); the counters are
//   ratio   median operation time / median reference time
//   worst   slowest operation time / median reference time
//   target  the largest ratio the benchmark allows
// so a reader compares ratio (or worst) with target and does no arithmetic.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

class RatioTimer {
public:
    RatioTimer(benchmark::State& state, double target) : state_(state), target_(target) {}
    RatioTimer(const RatioTimer&) = delete;
    RatioTimer& operator=(const RatioTimer&) = delete;

    ~RatioTimer()
    {
        if (operations_.empty() || references_.empty())
            return;
        const double reference = Median(references_);
        if (reference <= 0)
            return;
        state_.counters["ratio"] = Median(operations_) / reference;
        state_.counters["worst"] = *std::max_element(operations_.begin(), operations_.end()) / reference;
        state_.counters["target"] = target_;
    }

    template <class Operation>
    void TimeOperation(Operation&& operation)
    {
        const double seconds = Seconds(operation);
        operations_.push_back(seconds);
        state_.SetIterationTime(seconds);
    }

    template <class Reference>
    void TimeReference(Reference&& reference)
    {
        references_.push_back(Seconds(reference));
    }

private:
    template <class Work>
    static double Seconds(Work& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static double Median(std::vector<double> values)
    {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    benchmark::State& state_;
    double target_;
    std::vector<double> operations_, references_;
};

// The plain case: each iteration times the operation, then the reference.
template <class Operation, class Reference>
void TimeAgainstReference(benchmark::State& state, double target, Operation&& operation, Reference&& reference)
{
    RatioTimer timer(state, target);
    for (auto _ : state) {
        timer.TimeOperation(operation);
        timer.TimeReference(reference);
    }
}

// A memcpy of `bytes` bytes, a reference for work that reads and writes them.
class MemcpyOf {
public:
    explicit MemcpyOf(std::size_t bytes) : from_(bytes, 1), to_(bytes) {}
    void operator()()
    {
        ++from_[0];
        std::memcpy(to_.data(), from_.data(), from_.size());
        benchmark::DoNotOptimize(to_.data());
    }

private:
    std::vector<std::uint8_t> from_, to_;
};

// A memset of `bytes` bytes, a reference for work that fills them.
class MemsetOf {
public:
    explicit MemsetOf(std::size_t bytes) : buffer_(bytes) {}
    void operator()()
    {
        std::memset(buffer_.data(), ++value_, buffer_.size());
        benchmark::DoNotOptimize(buffer_.data());
    }

private:
    std::vector<std::uint8_t> buffer_;
    int value_ = 0;
};

// Work between repetitions that leaves the caches holding nothing of the
// data measured, as other work in a session does: it writes a buffer well
// past the size of the last-level cache.
class CacheFlush {
public:
    CacheFlush() : buffer_(std::size_t{96} << 20) {}
    void operator()()
    {
        std::memset(buffer_.data(), ++value_, buffer_.size());
        benchmark::DoNotOptimize(buffer_.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<std::uint8_t> buffer_;
    int value_ = 0;
};
