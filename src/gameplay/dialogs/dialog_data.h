#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "save/saved_enums.h"

namespace dentwell {

class AudioClip;
class Sprite;

/// One line of a dialog: what is said, the voice that says it (whose length the typing takes), and a picture.
struct DialogLineData {
    std::string LineText;
    Asset<dentwell::AudioClip> AudioClip;
    Asset<Sprite> LineImage;

    void Describe(Fields& fields);
    /// Empty without a clip.
    std::string GetAudioClipName() const;
};

/// A dialog of the game's character, one to a type.
struct DialogData : Resource {
    dentwell::DialogType DialogType = dentwell::DialogType::None;
    /// The lines' texts are keys of the texts.
    bool isLocalization = false;
    std::vector<DialogLineData> DialogLines;

    void Describe(Fields& fields) override;
};

}  // namespace dentwell
