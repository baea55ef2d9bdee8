#pragma once

#include <string>
#include <string_view>

#include "save/player_data.h"

// The save file is an object graph in the published MS-NRBF format. docs/services.md tells more.
namespace dentwell {

std::string EncodeSave(const PlayerData_Storage& data);
/// Throws an `Error` on a damaged file. What an older file lacks reads as zero, an empty list or a new record.
PlayerData_Storage DecodeSave(std::string_view bytes);

}  // namespace dentwell
