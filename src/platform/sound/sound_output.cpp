/*
 * Keeps a set of OpenAL sources in step with the voices it is given. Play compares each list with
 * the last one by voice id: new ids get a Channel, known ones are adjusted, and the rest move to
 * leaving until they have faded or rung out. Short clips are decoded into shared buffers, while
 * longer ones are streamed in chunks that Adjust tops up, so a stream needs Play to be called
 * regularly.
 */
#include "platform/sound/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <optional>

#include "platform/core/error.h"
#include "platform/scene/component.h"
#include "platform/sound/sound_file.h"

namespace dentwell {
namespace {

constexpr float kStreamedFrom = 10;  // seconds; longer clips are never held in memory
constexpr int kChunksPerSecond = 4;
constexpr int kQueuedChunks = 8;  // enough to play on through a scene load
constexpr int kFadeFrames = 3;    // the device ramps a change of gain, where a plain stop would click

class Buffer {
public:
    Buffer(const AudioClip& clip, std::span<const std::int16_t> samples) {
        alGenBuffers(1, &name);
        alBufferData(name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
    }
    ~Buffer() { alDeleteBuffers(1, &name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint name = 0;
};

/// A device source that plays one voice.
class Channel {
public:
    Channel() {
        alGenSources(1, &source);
        // No fall with distance: Voice::gain is the whole level, and the position gives the
        // direction.
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    // The source goes before the members do, which releases the queued buffers: OpenAL refuses to
    // delete a buffer still attached to a source.
    ~Channel() { alDeleteSources(1, &source); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void StartWhole(const Voice& voice, const Buffer& whole) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(whole.name));
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(FrameOf(voice)));
        Adjust(voice);
        alSourcePlay(source);
    }

    // Adjust comes last as it goes by the stream: with one set, it fills the queue and starts the
    // source.
    void StartStream(const Voice& voice) {
        stream.emplace(voice.clip->File());
        stream->Seek(FrameOf(voice));
        Adjust(voice);
    }

    void Adjust(const Voice& voice) {
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        // OpenAL's default listener looks along negative z.
        alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
        // A streamed source must not loop, or its buffers would not count as processed; QueueChunk
        // rewinds the file instead.
        if (stream) return Refill(voice);
        alSourcei(source, AL_LOOPING, voice.loop);
    }

    /// One frame without its voice. False once the channel can go.
    bool Linger() {
        if (ringingOut) return Get(AL_SOURCE_STATE) == AL_PLAYING;
        alSourcef(source, AL_GAIN, 0);
        // Play first calls this in the frame the voice drops out, so a silenced channel stays for
        // three calls and goes on the fourth.
        return ++silentFrames <= kFadeFrames;
    }

    void RingOut() {
        ringingOut = true;
        alSourcei(source, AL_LOOPING, AL_FALSE);
    }

private:
    static std::int64_t FrameOf(const Voice& voice) {
        // A position at the very end is held to the last frame: 1 second into 44100 frames at
        // 44100 Hz gives 44099.
        return std::min(static_cast<std::int64_t>(voice.position * voice.clip->SampleRate()), voice.clip->Frames() - 1);
    }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Refill(const Voice& voice) {
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint name = 0;
            alSourceUnqueueBuffers(source, 1, &name);
            queue.erase(queue.begin());
        }
        while (queue.size() < kQueuedChunks && QueueChunk(voice)) {
        }
        // Starts a new stream, and restarts one that ran dry between frames. An ended stream has
        // an empty queue and stays stopped.
        if (!queue.empty() && Get(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
    }

    bool QueueChunk(const Voice& voice) {
        const int frames = voice.clip->SampleRate() / kChunksPerSecond;
        auto samples = stream->Read(frames);
        // Rewinds once: if the start of the file yields nothing either, the false below ends
        // Refill's loop.
        if (samples.empty() && voice.loop) {
            stream->Seek(0);
            samples = stream->Read(frames);
        }
        if (samples.empty()) return false;
        queue.push_back(std::make_unique<Buffer>(*voice.clip, samples));
        alSourceQueueBuffers(source, 1, &queue.back()->name);
        return true;
    }

    ALuint source = 0;
    std::optional<SoundReader> stream;
    std::vector<std::unique_ptr<Buffer>> queue;
    int silentFrames = 0;
    bool ringingOut = false;
};

}  // namespace

struct SoundOutput::Device {
    using Channels = std::map<std::uint64_t, std::unique_ptr<Channel>>;

    /// Takes the handle over. Null when it is null or gives no context.
    static std::unique_ptr<Device> On(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        // Set at once, so that a failure below closes the handle through the destructor.
        device->handle = handle;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        device->context = alcCreateContext(handle, attributes.data());
        return device->context && alcMakeContextCurrent(device->context) ? std::move(device) : nullptr;
    }

    ~Device() {
        // Sources let go of their buffers before those are deleted, and both need the context,
        // which must not be current when it is destroyed.
        playing.clear();
        leaving.clear();
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    /// A clip that cannot be read is reported once and leaves its channel silent.
    std::unique_ptr<Channel> Start(const Voice& voice) {
        // Made outside Guarded, so a failed clip still has a channel under its id, and the next
        // frame adjusts it rather than trying again.
        auto channel = std::make_unique<Channel>();
        Guarded(voice.clip->Name(), [&] {
            if (voice.clip->Length() >= kStreamedFrom) return channel->StartStream(voice);
            channel->StartWhole(voice, Decoded(voice.clip));
        });
        return channel;
    }

    const Buffer& Decoded(const std::shared_ptr<const AudioClip>& clip) {
        // Entries stay until the device goes, and the key keeps the clip alive.
        auto& buffer = buffers[clip];
        if (!buffer) buffer = std::make_unique<Buffer>(*clip, SoundReader(clip->File()).Read(clip->Frames()));
        return *buffer;
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::shared_ptr<const AudioClip>, std::unique_ptr<Buffer>> buffers;
    Channels playing;
    std::vector<std::unique_ptr<Channel>> leaving;
};

SoundOutput::SoundOutput(std::unique_ptr<Device> opened) : device(std::move(opened)) {}
SoundOutput::~SoundOutput() = default;

std::unique_ptr<SoundOutput> SoundOutput::OpenSoundCard() {
    auto device = Device::On(alcOpenDevice(nullptr), {});
    return std::unique_ptr<SoundOutput>(device ? new SoundOutput(std::move(device)) : nullptr);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
    auto device =
        Device::On(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    if (!device) throw Error("OpenAL has no loopback device");
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

void SoundOutput::Play(std::span<const Voice> voices) {
    Device::Channels kept;
    for (const Voice& voice : voices) {
        // With 1 and 2 playing and a list of 2 and 3, 2 is adjusted, 3 is started and 1 is what
        // remains to leave. Ids must be unique within the list, or a second entry would displace
        // the first one's channel.
        if (auto known = device->playing.extract(voice.id)) {
            known.mapped()->Adjust(voice);
            kept.insert(std::move(known));
        } else {
            kept[voice.id] = device->Start(voice);
        }
    }
    for (auto& [id, channel] : device->playing) device->leaving.push_back(std::move(channel));
    device->playing = std::move(kept);
    std::erase_if(device->leaving, [](const auto& channel) { return !channel->Linger(); });
}

void SoundOutput::LetRingOut(std::uint64_t voice) {
    // To be called before the Play that drops the voice, as a channel already in leaving is not
    // found here.
    if (const auto found = device->playing.find(voice); found != device->playing.end()) found->second->RingOut();
}

std::vector<Vec2> SoundOutput::Render(int frames) {
    std::vector<Vec2> samples(static_cast<std::size_t>(frames));
    // OpenLoopback asked for stereo floats, so one frame fills one Vec2.
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

}  // namespace dentwell
