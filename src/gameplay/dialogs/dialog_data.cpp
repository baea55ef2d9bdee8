/*
 * Names the fields of a dialog and its lines for loading, and takes a line's voice name from its
 * clip, so that the name needs no field of its own.
 */
#include "gameplay/dialogs/dialog_data.h"

#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"
#include "platform/ui/sprite.h"

namespace dentwell {

const Registered<DialogData> kTypes;

void DialogLineData::Describe(Fields& fields) {
    fields.Required("LineText", LineText);
    fields.Required("AudioClip", AudioClip);
    fields.Optional("LineImage", LineImage);
}

std::string DialogLineData::GetAudioClipName() const { return AudioClip ? AudioClip->Name() : ""; }

void DialogData::Describe(Fields& fields) {
    fields.Required("DialogType", DialogType);
    fields.Optional("isLocalization", isLocalization);
    fields.Required("DialogLines", DialogLines);
}

}  // namespace dentwell
