/*
 * Finds a clip's file and takes its length and format from the header.
 */
#include "platform/sound/audio_clip.h"

#include "platform/content/content_files.h"
#include "platform/core/error.h"
#include "platform/sound/sound_file.h"

namespace dentwell {

std::shared_ptr<AudioClip> AudioClip::LoadFile(std::string_view path) {
    // The order settles ties: a .wav hides a .flac of the same name.
    for (const char* extension : {".wav", ".flac", ".ogg"}) {
        if (const auto found = Content::Locate(std::string(path) + extension))
            return std::make_shared<AudioClip>(*found);
    }
    return nullptr;
}

AudioClip::AudioClip(std::filesystem::path soundFile) : file(std::move(soundFile)) {
    const SoundReader reader(file);
    frames = reader.Frames();
    sampleRate = reader.SampleRate();
    channels = reader.Channels();
    // Refusing empty files keeps Length above zero, which AudioSource needs when it wraps a
    // looping position.
    if (frames <= 0 || channels > 2) throw Error("{}: a clip must hold mono or stereo sound", file.string());
    SetName(file.stem().string());
}

}  // namespace dentwell
