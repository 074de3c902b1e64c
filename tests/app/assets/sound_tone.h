// Writes a short Ogg Vorbis tone for the sound tests.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>

// A mono 440 Hz tone of `frames` samples at 44100 Hz, as the bytes of an Ogg file.
inline std::string OggTone(int frames) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, 44100, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number tells apart streams sharing one file; with a single stream any fixed value
    // will do.
    ogg_stream_init(&stream, 7);

    std::string out;
    ogg_page page;
    // Without flush, pages come out as they fill up; with flush, a partly filled page is forced
    // out too.
    auto takePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Vorbis audio has to begin on a fresh page, so the headers are flushed before any sound is
    // added.
    takePages(true);

    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) buffer[0][i] = 0.3f * std::sin(float(i) * 2.0f * 3.14159f * 440.0f / 44100.0f);
    vorbis_analysis_wrote(&dsp, frames);
    // A count of 0 marks the end of the input; without it the encoder would keep waiting for more
    // samples and the last block would not come out.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            takePages(false);
        }
    }
    takePages(true);
    ogg_stream_clear(&stream);
    // Block and analysis state refer to info, so info is cleared last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
