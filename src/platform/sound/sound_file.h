#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace dentwell {

/// Reads a sound file as interleaved 16-bit samples.
class SoundReader {
public:
    /// Throws when the file cannot be decoded.
    explicit SoundReader(const std::filesystem::path& file);
    ~SoundReader();

    std::int64_t Frames() const;
    int SampleRate() const;
    int Channels() const;
    void Seek(std::int64_t frame);
    /// Fewer frames only at the end of the file.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};

/// Writes interleaved samples in -1..1 as a 16-bit WAV file, making its folder. Throws on failure.
void WriteWav(const std::filesystem::path& file, std::span<const float> samples, int channels, int sampleRate);

}  // namespace dentwell
