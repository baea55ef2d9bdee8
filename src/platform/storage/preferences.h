#pragma once

#include <string>
#include <string_view>

#include "platform/core/node.h"

/// Small settings by key, kept in preferences.json. Changes are handed at the end of the frame to a thread that
/// replaces the file whole or not at all, and quitting waits for it. A key that is absent or holds another type gives
/// the fallback.
namespace dentwell::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Hands what has changed to the writing thread now. A failure is logged in a later frame.
void Save();
/// Waits until what was handed over is on the disk, as a reader of the file must.
void FinishWriting();
Node All();

}  // namespace dentwell::Preferences
