#pragma once

#include <cstddef>

/// Facts about the machine, for diagnostics only. Each is 0 where the system does not tell.
namespace dentwell::Hardware {

int ProcessorCount();
int ProcessorMhz();
int GraphicsMemoryMb();

/// The bytes this process holds on its heap. Unlike the resident size, it falls again with every block that is freed.
std::size_t HeapBytes();

}  // namespace dentwell::Hardware
