#pragma once

namespace dentwell {

class ScoreRecipe;

/// Fills in the score's `notes` and `beats` from its sections and its form. Throws on a faulty line.
void PlayOutForm(ScoreRecipe& score);

}  // namespace dentwell
