#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/content/asset.h"

namespace dentwell {

/// A sound file, named by its path without the extension; docs/sound.md lists those that the build bakes.
/// Loading reads only the header. The samples are read when the clip is first heard, and long clips are streamed.
class AudioClip : public Resource {
public:
    static std::shared_ptr<AudioClip> LoadFile(std::string_view path);
    /// Throws when the file is no mono or stereo sound.
    explicit AudioClip(std::filesystem::path soundFile);

    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    std::int64_t Frames() const { return frames; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    std::int64_t frames = 0;
    int sampleRate = 1;
    int channels = 1;
};

}  // namespace dentwell
