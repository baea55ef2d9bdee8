#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class Template;

/// The root of something that an outside service puts over the whole game. While one is open, game time and sound
/// stand still without the game being told of a pause, as under another application on a phone.
class CoveringView : public Component {
public:
    /// The template's root must have one.
    static Ref<CoveringView> Open(const Template& source);

    void Describe(Fields& fields) override;
    /// References to it are empty from here on.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dentwell
