#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

class SliderClickSound : public Component, public IPointerUpHandler {
public:
    void OnPointerUp(const PointerEventData& event) override;
};

/// A sound of the interface, heard also while the game is paused.
void PlayInterfaceSound(std::string_view name);

namespace Zelq {

/// Clicks and buzzes, also while the game is paused.
class ButtonClickSound : public Component, public IPointerClickHandler {
public:
    static void Play();
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Zelq
}  // namespace dentwell
