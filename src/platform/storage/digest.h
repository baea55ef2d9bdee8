#pragma once

#include <string>
#include <string_view>

namespace dentwell {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// A random identifier, 8-4-4-4-12 lower-case digits. It follows the run's seed, but not the game's random stream.
std::string NewGuid();

}  // namespace dentwell
