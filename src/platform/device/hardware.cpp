#include "platform/device/hardware.h"

#include <cstdint>
#include <fstream>
#include <thread>

namespace dentwell::Hardware {

namespace {

std::int64_t NumberIn(const char* file) {
    std::int64_t number = 0;
    std::ifstream(file) >> number;
    return number;
}

}  // namespace

int ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }
int ProcessorMhz() {
    return static_cast<int>(NumberIn("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000);
}
int GraphicsMemoryMb() { return static_cast<int>(NumberIn("/sys/class/drm/card0/device/mem_info_vram_total") >> 20); }

}  // namespace dentwell::Hardware
