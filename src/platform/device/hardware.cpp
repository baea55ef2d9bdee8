/*
 * Reads hardware figures from the standard library, sysfs and the allocator, afresh on each call.
 */
#include "platform/device/hardware.h"

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dentwell::Hardware {

namespace {

std::int64_t NumberIn(const char* file) {
    // Stays 0 if the file cannot be opened, as the extraction then leaves it untouched.
    std::int64_t number = 0;
    std::ifstream(file) >> number;
    return number;
}

}  // namespace

int ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }
int ProcessorMhz() {
    // The file counts in kHz: 4200000 gives 4200.
    return static_cast<int>(NumberIn("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000);
}
int GraphicsMemoryMb() { return static_cast<int>(NumberIn("/sys/class/drm/card0/device/mem_info_vram_total") >> 20); }

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps separately are missing from uordblks; hblkhd adds them.
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace dentwell::Hardware
