/*
 * Totals the thread CPU time spent inside each ChargeCpu scope by kind of work, in atomic counters
 * any thread may add to; MeasureDecodeCpu reads them as seconds.
 */
#include "platform/decode_cpu.h"

#include <atomic>
#include <ctime>

#include "platform/internal/cpu_charge.h"

namespace {

constexpr int kWorkKinds = 4;
std::atomic<long long> chargedNs[kWorkKinds];

long long ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Seconds(CpuWork work) {
  return static_cast<double>(chargedNs[static_cast<int>(work)].load()) / 1e9;
}

}  // namespace

// Both readings come from the calling thread's clock, so a scope charges only that thread's work.
ChargeCpu::ChargeCpu(CpuWork work) : work_(work), startNs_(ThreadCpuNs()) {}

ChargeCpu::~ChargeCpu() {
  chargedNs[static_cast<int>(work_)] += ThreadCpuNs() - startNs_;
}

DecodeCpu MeasureDecodeCpu() {
  return DecodeCpu{Seconds(CpuWork::kPictures), Seconds(CpuWork::kMusic),
                   Seconds(CpuWork::kEffects), Seconds(CpuWork::kPremultipliedAtDraw)};
}
