/*
 * Encodes interleaved float samples into an Ogg Vorbis stream held in memory. Encode sets up the
 * libvorbis state, writes the three header packets, then feeds the sound in chunks; after each
 * chunk Drain moves finished blocks through the bitrate manager into Ogg packets and pages, and
 * Append copies the pages to the output. VorbisState carries the C structures through these steps
 * and releases them on return.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>

namespace soundgen {
namespace {

// Owns the encoder's C state and frees it in the right order whatever happens.
class VorbisState {
  public:
    VorbisState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisState() {
        // Teardown runs opposite to setup, since the block refers to the DSP state and that refers
        // to the info. The flags keep structures that were not yet initialised from being cleared
        // when the encoder setup is refused.
        if (streamReady) ogg_stream_clear(&stream);
        if (blockReady) vorbis_block_clear(&block);
        if (dspReady) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would hold the same C pointers and free them a second time.
    VorbisState(const VorbisState&) = delete;
    VorbisState& operator=(const VorbisState&) = delete;

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    bool blockReady = false;
    bool streamReady = false;
};

// The page points into memory owned by the Ogg stream, so its bytes are copied out before the next
// page is requested. Existing content of the output is kept.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

void Drain(VorbisState& s, std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&s.dsp, &s.block) == 1) {
        // No packet is taken here, because the bitrate manager hands packets out in the loop
        // below.
        vorbis_analysis(&s.block, nullptr);
        vorbis_bitrate_addblock(&s.block);
        while (vorbis_bitrate_flushpacket(&s.dsp, &packet) == 1) {
            ogg_stream_packetin(&s.stream, &packet);
            // Gives out pages once enough data has gathered; the remainder waits in the stream for
            // a later call.
            while (ogg_stream_pageout(&s.stream, &page) != 0)
                Append(out, page);
        }
    }
}

}  // namespace

bool OggVorbisWriter::Encode(const Sound& sound, float quality, int serial, const std::string& title,
                             std::vector<std::uint8_t>& out, std::string& error) {
    auto s = std::make_unique<VorbisState>();
    if (vorbis_encode_init_vbr(&s->info, sound.channels, sound.rate, quality) != 0) {
        error = "libvorbis refuses these settings";
        return false;
    }
    vorbis_comment_add_tag(&s->comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&s->comment, "ARTIST", "Dress-Up Town sound generator");
    vorbis_analysis_init(&s->dsp, &s->info);
    s->dspReady = true;
    vorbis_block_init(&s->dsp, &s->block);
    s->blockReady = true;
    ogg_stream_init(&s->stream, serial);
    s->streamReady = true;

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&s->dsp, &s->comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&s->stream, &header);
    ogg_stream_packetin(&s->stream, &commentPacket);
    ogg_stream_packetin(&s->stream, &codebooks);
    ogg_page page;
    // Flushing forces the headers out even though their page is not full, so that audio data
    // begins on a fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&s->stream, &page) != 0)
        Append(out, page);

    constexpr std::size_t kChunk = 4096;
    const std::size_t frames = sound.frames();
    const auto channels = static_cast<std::size_t>(sound.channels);
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t n = std::min(kChunk, frames - at);
        // The buffer is asked for anew for each chunk, with one array per channel, so the
        // interleaved samples are split up here. A sound of 10000 frames goes in as 4096, 4096 and
        // 1808.
        float** buffer = vorbis_analysis_buffer(&s->dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t c = 0; c < channels; ++c)
                buffer[c][i] = sound.samples[(at + i) * channels + c];
        }
        vorbis_analysis_wrote(&s->dsp, static_cast<int>(n));
        Drain(*s, out);
    }
    // Writing zero frames marks the end of the stream; the drain after it brings out the remaining
    // blocks and the last, partly filled page.
    vorbis_analysis_wrote(&s->dsp, 0);
    Drain(*s, out);
    return true;
}

}  // namespace soundgen
