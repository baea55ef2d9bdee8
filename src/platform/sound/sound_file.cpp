/*
 * Wraps libsndfile: SoundReader decodes by frames, one sample for each channel, and WriteWav
 * writes a whole clip at once.
 */
#include "platform/sound/sound_file.h"

#include <sndfile.hh>

#include "platform/core/error.h"

namespace dentwell {

struct SoundReader::Handle : SndfileHandle {
    using SndfileHandle::SndfileHandle;
};

SoundReader::SoundReader(const std::filesystem::path& file) : handle(std::make_unique<Handle>(file.string())) {
    if (handle->error()) throw Error("{}: {}", file.string(), handle->strError());
}

// Defaulted here, where Handle is complete; unique_ptr could not delete it from the header.
SoundReader::~SoundReader() = default;

std::int64_t SoundReader::Frames() const { return handle->frames(); }
int SoundReader::SampleRate() const { return handle->samplerate(); }
int SoundReader::Channels() const { return handle->channels(); }
void SoundReader::Seek(std::int64_t frame) { handle->seek(frame, SEEK_SET); }

std::vector<std::int16_t> SoundReader::Read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * Channels()));
    // readf counts frames, so the result is scaled to samples; a read at the end leaves an empty
    // vector.
    samples.resize(static_cast<std::size_t>(handle->readf(samples.data(), frames) * Channels()));
    return samples;
}

void WriteWav(const std::filesystem::path& file, std::span<const float> samples, int channels, int sampleRate) {
    std::filesystem::create_directories(file.parent_path());
    SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, sampleRate);
    // Here write counts samples, not frames, so a short count means that the file is incomplete.
    const auto count = std::ssize(samples);
    if (out.error() || out.write(samples.data(), count) != count) throw Error("{}: {}", file.string(), out.strError());
}

}  // namespace dentwell
