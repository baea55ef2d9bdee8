/*
 * Takes a Theora video out of an Ogg file held in memory and turns its frames into bitmaps. The
 * constructor copies out all the video packets and feeds the three headers to libtheora, which
 * must happen before a decoding context can be made. `Frame` then feeds packets strictly forward,
 * since a frame may build on those before it, and converts the decoder's latest picture to RGB.
 */
#include "platform/render/theora_film.h"

#include <theora/theoradec.h>

#include "platform/core/error.h"

namespace dentwell {
namespace {

using Packet = std::vector<unsigned char>;

bool BeginsTheora(const ogg_page& page) {
    // A Theora stream opens with a first page whose packet starts with the byte 0x80 and the word
    // "theora".
    return ogg_page_bos(&page) &&
           std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with("\x80theora");
}

/// Those of the first Theora stream, without any sound beside it.
std::vector<Packet> VideoPackets(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto length = static_cast<long>(bytes.size());
    if (char* buffer = ogg_sync_buffer(&sync, length)) {
        std::ranges::copy(bytes, buffer);
        ogg_sync_wrote(&sync, length);
    }
    std::vector<Packet> packets;
    // Zeroed because it is cleared below even when no video stream was found.
    ogg_stream_state stream{};
    bool found = false;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
        if (!found && BeginsTheora(page)) found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // `ogg_stream_pagein` refuses pages with another serial number, which is what drops the
        // sound.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
            // Copied, as libogg's packet only points into memory that the stream reuses.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

Color FromYCbCr(float luma, float blue, float red) {
    // Luma runs from 16 to 235 and chroma spreads around 128: 16, 128, 128 gives black and 235,
    // 128, 128 gives white. Values outside those ranges give colours outside 0..1.
    const float y = (luma - 16) / 219;
    const float cb = (blue - 128) / 224;
    const float cr = (red - 128) / 224;
    return {y + 1.402f * cr, y - 0.344f * cb - 0.714f * cr, y + 1.772f * cb};
}

}  // namespace

struct TheoraFilm::Decoder {
    static constexpr int kHeaders = 3;

    std::vector<Packet> packets;
    int next = 0;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;

    // Also runs when the film's constructor throws part way; libtheora accepts a null context or
    // setup.
    ~Decoder() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // The result borrows the bytes from `packets`, which must stay as it is meanwhile. Only the
    // first packet is marked as the stream's beginning, and -1 says that the time position is
    // unknown.
    ogg_packet Take() {
        const int number = next++;
        return {packets[number].data(), std::ssize(packets[number]), number == 0, 0, -1, number};
    }
};

TheoraFilm::TheoraFilm(std::string_view bytes) : decoder(std::make_unique<Decoder>()) {
    th_info_init(&decoder->info);
    th_comment_init(&decoder->comment);
    decoder->packets = VideoPackets(bytes);
    // Ten packets make seven frames; three or fewer hold only headers and are refused here, so the
    // loop below cannot run past the end.
    if (FrameCount() <= 0) throw Error("it holds no Theora video");
    while (decoder->next < Decoder::kHeaders) {
        ogg_packet header = decoder->Take();
        // 0 means that video data came where a header was due, so it is refused along with the
        // negative error codes.
        if (th_decode_headerin(&decoder->info, &decoder->comment, &decoder->setup, &header) <= 0)
            throw Error("its header is damaged");
    }
    decoder->context = th_decode_alloc(&decoder->info, decoder->setup);
    if (!decoder->context) throw Error("its format is not supported");
}

TheoraFilm::~TheoraFilm() = default;

int TheoraFilm::FrameCount() const { return static_cast<int>(decoder->packets.size()) - Decoder::kHeaders; }

float TheoraFilm::FramesPerSecond() const {
    return static_cast<float>(decoder->info.fps_numerator) / static_cast<float>(decoder->info.fps_denominator);
}

Bitmap TheoraFilm::Frame(int index) {
    // `next` counts the headers too. At first it is 3, so `Frame(0)` feeds one packet; `Frame(5)`
    // after that feeds five more, and `Frame(2)` then feeds none. An index past the end gives the
    // last frame.
    while (decoder->next - Decoder::kHeaders <= std::clamp(index, 0, FrameCount() - 1)) {
        const ogg_packet packet = decoder->Take();
        th_decode_packetin(decoder->context, &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder->context, planes);

    const th_info& info = decoder->info;
    // The coded frame can be larger than the picture, so only the picture's rectangle is copied.
    Bitmap bitmap(glm::ivec2(info.pic_width, info.pic_height));
    const glm::ivec2 corner(info.pic_x, info.pic_y);
    const auto sample = [&](const th_img_plane& plane, glm::ivec2 at) {
        // Chroma planes may have half the width, the height or both: the pixel (101, 50) then
        // reads (50, 25). Luma is compared with itself and is not shifted.
        at >>= glm::ivec2(plane.width < planes[0].width, plane.height < planes[0].height);
        return static_cast<float>(plane.data[at.y * plane.stride + at.x]);
    };
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // The planes start with the top row and the bitmap with the bottom one, so in a
            // picture 240 high, row 0 reads row 239.
            const glm::ivec2 at = corner + glm::ivec2(x, bitmap.size.y - 1 - y);
            bitmap.At(x, y) =
                Pixel::From(FromYCbCr(sample(planes[0], at), sample(planes[1], at), sample(planes[2], at)));
        }
    }
    return bitmap;
}

}  // namespace dentwell
