#pragma once

namespace dentwell::playtest {

/// Makes that entry of the catalogue the player's car, whether it is locked or not. Only the garage paints it.
void ChooseCar(int index);

}  // namespace dentwell::playtest
