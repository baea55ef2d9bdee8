#pragma once

#include <filesystem>

#include "dsp.h"
#include "platform/sound/recipes.h"

// Each gives the same samples for the same recipe, at any level, and throws on failure.
namespace dentwell::Bake {

Signal RenderSound(const SoundRecipe& recipe);
Signal RenderScore(const ScoreRecipe& score, const std::filesystem::path& soundFont);
Signal RenderSpeech(const SpeechRecipe& recipe);

}  // namespace dentwell::Bake
