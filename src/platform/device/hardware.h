#pragma once

/// Facts about the machine, for diagnostics only. Each is 0 where the system does not tell.
namespace dentwell::Hardware {

int ProcessorCount();
int ProcessorMhz();
int GraphicsMemoryMb();

}  // namespace dentwell::Hardware
