// Frames written with FFmpeg's libraries: VP9 (libvpx, tuned for encoding as the frames come) in WebM with Opus for
// the sound where there is one, or GIF with a palette fit for each frame, each muxed by libavformat into a file
// beside the one asked for, renamed to it once whole.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <vector>

#include "../platformVideo.h"
#include "ffmpegCommon.h"
#include "gifPalette.h"

namespace sparkfield {
namespace {

// The size is compared first, as the subtraction would wrap round for a text shorter than `end`.
// Case matters: a name in .GIF does not end with .gif.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Encodes pictures, and sound if asked, into partPath. open sets up the encoders and writes the
// header; write and writeSound then feed the encoders, and both end in sendAndWrite, which muxes
// what comes out. finish drains the encoders, writes the trailer and renames the file. It also
// frees everything, so nothing may be written after it. A writer destroyed without finish removes
// its unfinished file.
class FfmpegWriter final : public VideoWriter {
public:
    // `this->path` is needed because the parameter of that name has been moved from. The member is
    // declared before partPath, so it is already set.
    FfmpegWriter(std::string path, const VideoWriterSettings& settings)
        : path(std::move(path)), partPath(this->path + ".part"), settings(settings) {}

    ~FfmpegWriter() override {
        // finish closes on each of its own paths, so this is for a writer given up earlier or
        // never fully opened.
        if (!finished) close(false);
    }

    // The streams must both exist before the header is written, and the encoders must be open
    // before their parameters can be copied to the streams.
    bool open(std::string& why) {
        gif = endsWith(path, ".gif");
        const char* container = gif ? "gif" : "webm";
        const AVCodec* codec = gif ? avcodec_find_encoder(AV_CODEC_ID_GIF) : avcodec_find_encoder_by_name("libvpx-vp9");
        if (!codec) {
            why = std::string("this machine's FFmpeg has no ") + (gif ? "GIF" : "VP9") + " encoder";
            return false;
        }
        // The container is named outright, since the .part ending of the file says nothing of the
        // format.
        if (avformat_alloc_output_context2(&format, nullptr, container, partPath.c_str()) < 0) {
            why = std::string("this machine's FFmpeg writes no ") + container;
            return false;
        }
        // The rate as a fraction: 29.97 becomes 2997/100. The encoder's time base is its inverse,
        // so one tick is one frame.
        const AVRational rate = av_d2q(settings.framesPerSecond, 100000);
        encoder = avcodec_alloc_context3(codec);
        AVStream* stream = avformat_new_stream(format, nullptr);
        if (!encoder || !stream) {
            why = "FFmpeg has no memory for an encoder";
            return false;
        }
        encoder->width = settings.width;
        encoder->height = settings.height;
        encoder->time_base = av_inv_q(rate);
        encoder->framerate = rate;
        encoder->pix_fmt = gif ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P;
        // Such containers keep the codec's headers in their own header, which the encoder must
        // know before it opens.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (!gif) {
            // Quality before size, and speed enough to keep up with a window's frames as they come.
            encoder->thread_count = 0;
            // With no bit rate set, the crf value below makes the encoder aim at constant quality.
            encoder->bit_rate = 0;
            av_opt_set(encoder->priv_data, "deadline", "realtime", 0);
            av_opt_set_int(encoder->priv_data, "cpu-used", 8, 0);
            av_opt_set_int(encoder->priv_data, "row-mt", 1, 0);
            // No looking ahead, so a picture's packet need not wait for later pictures.
            av_opt_set_int(encoder->priv_data, "lag-in-frames", 0, 0);
            av_opt_set_int(encoder->priv_data, "crf", 30, 0);
        }
        if (avcodec_open2(encoder, codec, nullptr) < 0 ||
            avcodec_parameters_from_context(stream->codecpar, encoder) < 0) {
            why = std::string("the ") + codec->name + " encoder does not take " + std::to_string(settings.width) + "x" +
                  std::to_string(settings.height) + " frames";
            return false;
        }
        // Only a wish: writing the header may replace it with the container's own time base, so
        // sendAndWrite converts each packet's times.
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = rate;
        if (!gif && settings.soundRate > 0 && !openSound(why)) return false;
        const int opened = avio_open(&format->pb, partPath.c_str(), AVIO_FLAG_WRITE);
        if (opened < 0) {
            why = "it cannot be written there (" + ffmpegError(opened) + ")";
            return false;
        }
        // From here on there is a file on the disk, which close must remove if the writing fails.
        fileOpen = true;
        const int header = avformat_write_header(format, nullptr);
        if (header < 0) {
            why = "its header cannot be written (" + ffmpegError(header) + ")";
            return false;
        }
        // One picture and one packet serve for the whole recording.
        picture = av_frame_alloc();
        packet = av_packet_alloc();
        if (!picture || !packet) return false;
        picture->format = encoder->pix_fmt;
        picture->width = settings.width;
        picture->height = settings.height;
        if (av_frame_get_buffer(picture, 0) < 0) {
            why = "FFmpeg has no memory for a frame";
            return false;
        }
        if (!gif) {
            scale = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!scale) return false;
        }
        return true;
    }

    bool write(const std::uint8_t* rgba, bool bottomUp, std::string& why) override {
        // The encoder may still hold the last picture's buffer; in that case this gives the
        // picture a buffer of its own before it is overwritten.
        if (av_frame_make_writable(picture) < 0) {
            why = "FFmpeg has no memory for a frame";
            return false;
        }
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(settings.width) * 4;
        // Rows from the bottom are read backwards from the last one: for 4 by 3 pixels a row is 16
        // bytes, `top` is 32 bytes in and the step is -16.
        const std::uint8_t* top = bottomUp ? rgba + row * (settings.height - 1) : rgba;
        const std::ptrdiff_t step = bottomUp ? -row : row;
        if (gif) {
            // A PAL8 picture has its indices in plane 0 and 256 colours of 32 bits in plane 1, in
            // the same layout as gifFitPalette writes.
            gifFitPalette(top, step, settings.width, settings.height, picture->data[0], picture->linesize[0],
                          reinterpret_cast<std::uint32_t*>(picture->data[1]));
        } else {
            const std::uint8_t* rows[4] = {top, nullptr, nullptr, nullptr};
            const int strides[4] = {static_cast<int>(step), 0, 0, 0};
            sws_scale(scale, rows, strides, 0, settings.height, picture->data, picture->linesize);
        }
        // Time is counted in frames, whenever the call comes: at 30 frames a second, picture 60 is
        // shown at 2 seconds.
        picture->pts = framesWritten++;
        return encode(picture, why);
    }

    // Resamples to the encoder's rate and to stereo, queues the result in the FIFO and encodes the
    // whole frames it then holds. Without a sound stream the samples are dropped and the call
    // succeeds.
    bool writeSound(const float* samples, int frames, int channels, std::string& why) override {
        if (!sound) return true;
        // Made at the first samples, when their channel count is known, and made anew if that
        // count changes.
        if (!resample || channels != soundChannels) {
            swr_free(&resample);
            AVChannelLayout in{}, out = AV_CHANNEL_LAYOUT_STEREO;
            av_channel_layout_default(&in, channels);
            if (swr_alloc_set_opts2(&resample, &out, AV_SAMPLE_FMT_FLT, sound->sample_rate, &in, AV_SAMPLE_FMT_FLT,
                                    settings.soundRate, 0, nullptr) < 0 ||
                swr_init(resample) < 0) {
                why = "the sound cannot be resampled for Opus";
                return false;
            }
            soundChannels = channels;
        }
        // An upper bound that includes samples the resampler still holds; the number really made
        // comes from swr_convert.
        const int most = swr_get_out_samples(resample, frames);
        resampled.resize(2 * static_cast<std::size_t>(std::max(most, 0)));
        auto* out = reinterpret_cast<std::uint8_t*>(resampled.data());
        const auto* in = reinterpret_cast<const std::uint8_t*>(samples);
        const int made = swr_convert(resample, &out, most, &in, frames);
        if (made > 0) {
            void* planes[1] = {resampled.data()};
            av_audio_fifo_write(fifo, planes, made);
        }
        return encodeSoundFrames(false, why);
    }

    bool recordsSound() const override { return sound != nullptr; }

    // The order matters: both encoders are drained before the trailer, and the file is closed
    // before the rename, so the asked-for name only appears on a file whose writes were checked.
    bool finish(std::string& why) override {
        // Set first because each return below has already closed the writer, which the destructor
        // must not do again.
        finished = true;
        // The rest of the FIFO goes in before the null frame, after which the encoder takes no
        // more. close(false) returns false, so it cleans up and reports in one.
        if (sound && (!encodeSoundFrames(true, why) || !sendAndWrite(sound, nullptr, 1, why))) return close(false);
        if (!encode(nullptr, why)) return close(false);
        const int trailer = av_write_trailer(format);
        if (trailer < 0) {
            why = "its end cannot be written (" + ffmpegError(trailer) + ")";
            return close(false);
        }
        // Buffered data reaches the disk only here, so a full disk may show up as late as this.
        if (!close(true)) {
            why = "it could not be written whole";
            return false;
        }
        if (std::rename(partPath.c_str(), path.c_str()) != 0) {
            std::remove(partPath.c_str());
            why = "it could not be put in place";
            return false;
        }
        return true;
    }

private:
    // The sound's encoder and its stream, the second of the file.
    bool openSound(std::string& why) {
        const AVCodec* opus = avcodec_find_encoder_by_name("libopus");
        sound = opus ? avcodec_alloc_context3(opus) : nullptr;
        AVStream* stream = sound ? avformat_new_stream(format, nullptr) : nullptr;
        if (!stream) {
            why = "this machine's FFmpeg has no Opus encoder";
            return false;
        }
        // Opus works at 48000 samples a second; with a time base of 1/48000 a timestamp is a count
        // of samples.
        sound->sample_rate = 48000;
        sound->sample_fmt = AV_SAMPLE_FMT_FLT;
        sound->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
        sound->bit_rate = 128000;
        sound->time_base = {1, 48000};
        if (format->oformat->flags & AVFMT_GLOBALHEADER) sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(sound, opus, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, sound) < 0) {
            why = "the Opus encoder does not open";
            return false;
        }
        stream->time_base = sound->time_base;
        // frame_size is known only once the encoder is open. The FIFO starts with room for four
        // frames and grows when more is written.
        fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLT, 2, 4 * sound->frame_size);
        soundPiece = av_frame_alloc();
        return fifo && soundPiece;
    }

    // The sound waiting in the FIFO, a frame of the encoder's size at a time; at the end what is left, filled out
    // with silence.
    bool encodeSoundFrames(bool toTheEnd, std::string& why) {
        const int size = sound->frame_size;
        while (av_audio_fifo_size(fifo) >= size || (toTheEnd && av_audio_fifo_size(fifo) > 0)) {
            // The encoder may keep the last piece's buffer, so each piece gets a new one.
            // Unreferencing also resets the fields, which is why they are all set again.
            av_frame_unref(soundPiece);
            soundPiece->nb_samples = size;
            soundPiece->format = sound->sample_fmt;
            soundPiece->sample_rate = sound->sample_rate;
            av_channel_layout_copy(&soundPiece->ch_layout, &sound->ch_layout);
            if (av_frame_get_buffer(soundPiece, 0) < 0) {
                why = "FFmpeg has no memory for the sound";
                return false;
            }
            // The samples are interleaved, so there is one plane, and offsets into it below count
            // two floats a sample.
            const int taken = av_audio_fifo_read(fifo, reinterpret_cast<void**>(soundPiece->data), size);
            if (taken < size)
                std::fill(reinterpret_cast<float*>(soundPiece->data[0]) + 2 * std::max(taken, 0),
                          reinterpret_cast<float*>(soundPiece->data[0]) + 2 * size, 0.0f);
            soundPiece->pts = soundSamples;
            soundSamples += size;
            if (!sendAndWrite(sound, soundPiece, 1, why)) return false;
        }
        return true;
    }

    bool encode(AVFrame* frame, std::string& why) { return sendAndWrite(encoder, frame, 0, why); }

    // Hands `frame` (null at the end) to `codec` and writes the packets it gives as stream `index`'s.
    bool sendAndWrite(AVCodecContext* codec, AVFrame* frame, int index, std::string& why) {
        // Packets are fetched until the encoder has none left after each frame, so it has room for
        // the next one here.
        if (avcodec_send_frame(codec, frame) < 0) {
            why = "the encoder refused a frame";
            return false;
        }
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet);
            // EAGAIN means it wants another frame first, AVERROR_EOF that it is drained after the
            // null frame.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) break;
            if (received < 0) {
                why = "the encoder failed (" + ffmpegError(received) + ")";
                return false;
            }
            // From the encoder's ticks to the stream's: 30 ticks of 1/30 become 1000 of 1/1000.
            av_packet_rescale_ts(packet, codec->time_base, format->streams[index]->time_base);
            packet->stream_index = index;
            // Puts the packets of both streams in order of time and takes over the packet's
            // reference, so no unref follows.
            const int written = av_interleaved_write_frame(format, packet);
            // A failed write of buffered data is noted in `pb->error`, which can be set although
            // this call succeeded.
            if (written < 0 || format->pb->error < 0) {
                why = "writing it failed (" + ffmpegError(written < 0 ? written : format->pb->error) + ")";
                return false;
            }
        }
        return true;
    }

    // Frees everything; the file beside the one asked for is removed unless it was written whole (`whole`).
    bool close(bool whole) {
        bool written = whole;
        if (fileOpen) {
            // Flushed before the error is read, as the last bytes may be the ones that fail.
            avio_flush(format->pb);
            if (format->pb->error < 0) written = false;
            if (avio_closep(&format->pb) < 0) written = false;
            if (!written) std::remove(partPath.c_str());
            fileOpen = false;
        }
        sws_freeContext(scale);
        scale = nullptr;
        swr_free(&resample);
        if (fifo) av_audio_fifo_free(fifo);
        fifo = nullptr;
        av_frame_free(&soundPiece);
        avcodec_free_context(&sound);
        av_packet_free(&packet);
        av_frame_free(&picture);
        avcodec_free_context(&encoder);
        // Does not close the file, which is why that is done above while `format` still exists.
        avformat_free_context(format);
        format = nullptr;
        return written;
    }

    std::string path;
    std::string partPath;
    VideoWriterSettings settings;
    bool gif = false;
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    // Also the next picture's timestamp.
    std::int64_t framesWritten = 0;
    AVCodecContext* sound = nullptr;
    SwrContext* resample = nullptr;
    // The channel count `resample` was made for.
    int soundChannels = 0;
    AVAudioFifo* fifo = nullptr;
    AVFrame* soundPiece = nullptr;
    std::vector<float> resampled;
    // Samples sent to the sound's encoder, silence included, which is the next piece's timestamp.
    std::int64_t soundSamples = 0;
    bool fileOpen = false;
    bool finished = false;
};

}  // namespace

std::unique_ptr<VideoWriter> platformOpenVideoWriter(const std::string& path, const VideoWriterSettings& settings,
                                                     std::string& why) {
    ffmpegQuiet();
    // Needed before open, which takes whatever is not .gif for WebM.
    if (!endsWith(path, ".webm") && !endsWith(path, ".gif")) {
        why = "its extension names no format recorded here (.webm or .gif)";
        return nullptr;
    }
    if (settings.width <= 0 || settings.height <= 0) {
        why = "there is nothing to record: the frames are " + std::to_string(settings.width) + "x" +
              std::to_string(settings.height);
        return nullptr;
    }
    auto writer = std::make_unique<FfmpegWriter>(path, settings);
    // The writer is destroyed on this way out, which removes a file it may have begun.
    if (!writer->open(why)) return nullptr;
    return writer;
}

}  // namespace sparkfield
