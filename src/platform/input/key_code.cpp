#include "platform/input/key_code.h"

#include <cctype>

#include "platform/core/enum_names.h"
#include "platform/core/text.h"

namespace dentwell {

std::optional<KeyCode> KeyNamed(std::string_view name) {
    const bool digit = name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]));
    return ParseEnum<KeyCode>((digit ? "Digit" : "") + ReplaceAll(name, " ", ""), true);
}

}  // namespace dentwell
