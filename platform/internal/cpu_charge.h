// Charges the CPU time of a stretch of decoding work to its kind, for MeasureDecodeCpu.
#pragma once

enum class CpuWork { kPictures, kMusic, kEffects, kPremultipliedAtDraw };

// The calling thread's CPU time from construction to destruction goes to the work's total.
class ChargeCpu {
 public:
  explicit ChargeCpu(CpuWork work);
  ~ChargeCpu();
  ChargeCpu(const ChargeCpu&) = delete;
  ChargeCpu& operator=(const ChargeCpu&) = delete;

 private:
  CpuWork work_;
  long long startNs_;
};
