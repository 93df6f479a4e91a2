// Video files and cameras read with FFmpeg's libraries: libavformat demuxes (libavdevice for V4L2 cameras),
// libavcodec decodes, libswscale turns each picture into RGBA and libswresample the sound into stereo floats.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "../platformVideo.h"
#include "ffmpegCommon.h"

namespace sparkfield {
namespace {

// Frames a little apart in time are one: timestamps rounded to the stream's time base differ by that much.
constexpr double sameTime = 1e-4;

double secondsOf(std::int64_t timestamp, AVRational base) { return static_cast<double>(timestamp) * av_q2d(base); }

// The colour conversion the picture asks for: BT.709's coefficients for HD video that says so, BT.601's otherwise;
// full range where the picture is marked so (a JPEG-like source), limited range otherwise.
void matchColours(SwsContext* scale, const AVFrame* picture) {
    const int space = picture->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int fullRange = picture->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    // The source range follows the picture, while the 1 after the second table makes the RGB full
    // range. Brightness is 0, and 1 << 16 is 1.0 in 16.16 fixed point for contrast and saturation.
    sws_setColorspaceDetails(scale, sws_getCoefficients(space), fullRange, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                             1 << 16, 1 << 16);
}

// Reads one video stream forward as RGBA pictures. open must succeed before anything else is
// called. next takes its pictures from decode, which feeds packets to the decoder until a picture
// comes out and passes it to convert. seek only moves the file position and notes the time asked;
// the next call of next decodes forward to it. The FFmpeg objects belong to the reader, and the
// sound is decoded through a second, separate opening of the file.
class FfmpegReader final : public VideoReader {
public:
    explicit FfmpegReader(const VideoSource& source) : path(source.path), live(source.live) {}

    // Also runs after an open that failed halfway: the pointers start null, and each of these
    // calls accepts null.
    ~FfmpegReader() override {
        sws_freeContext(scale);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
    }

    // On failure this returns at once and leaves what it has allocated to the destructor.
    bool open(const VideoSource& source, std::string& why) {
        const AVInputFormat* device = nullptr;
        AVDictionary* options = nullptr;
        // Camera devices need the V4L2 input named; for other paths `device` stays null and FFmpeg
        // works out the format itself. The size is passed as text, such as 640x480.
        if (live && path.rfind("/dev/video", 0) == 0) {
            device = av_find_input_format("v4l2");
            if (source.width > 0 && source.height > 0)
                av_dict_set(&options, "video_size",
                            (std::to_string(source.width) + "x" + std::to_string(source.height)).c_str(), 0);
        }
        const int opened = avformat_open_input(&format, path.c_str(), device, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or
        // not the opening worked.
        av_dict_free(&options);
        if (opened < 0) {
            format = nullptr;
            why = live ? "it is no camera or video source FFmpeg opens" : "it is no video file FFmpeg reads";
            return false;
        }
        if (avformat_find_stream_info(format, nullptr) < 0) {
            why = "FFmpeg finds no streams in it";
            return false;
        }
        const AVCodec* codec = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream == AVERROR_DECODER_NOT_FOUND) {
            // `stream` holds an error code here and not an index, so the codec named is that of
            // the first video stream.
            const AVCodecID id = format->streams[firstVideoStream()]->codecpar->codec_id;
            why = std::string("there is no decoder here for its video (") + avcodec_get_name(id) + ")";
            return false;
        }
        if (stream < 0) {
            why = "it holds no video stream";
            return false;
        }
        const AVStream* video = format->streams[stream];
        decoder = avcodec_alloc_context3(codec);
        if (!decoder || avcodec_parameters_to_context(decoder, video->codecpar) < 0) {
            why = "its video's parameters make no sense to FFmpeg";
            return false;
        }
        // 0 lets FFmpeg choose the number of threads; it has to be set before the decoder opens.
        decoder->thread_count = 0;
        if (avcodec_open2(decoder, codec, nullptr) < 0) {
            why = std::string("its video's decoder (") + codec->name + ") does not open";
            return false;
        }
        known.width = decoder->width;
        known.height = decoder->height;
        const int largestSide = source.largestSide;
        // Bounds each picture's memory; convert later refuses a picture of another size, so the
        // bound holds for the whole video.
        if (known.width <= 0 || known.height <= 0 || known.width > largestSide || known.height > largestSide) {
            why = "its frames are " + std::to_string(known.width) + "x" + std::to_string(known.height) +
                  " pixels; they must be 1 to " + std::to_string(largestSide) + " a side";
            return false;
        }
        const AVRational rate = av_guess_frame_rate(format, const_cast<AVStream*>(video), nullptr);
        // An unknown rate becomes 0, which also makes the estimate of the frame count below 0.
        known.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        if (!live) {
            // The file's duration, where it says one: a stream's own may stop at its last picture that differs.
            if (format->duration > 0)
                known.seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
            else if (video->duration > 0)
                known.seconds = secondsOf(video->duration, video->time_base);
            // The container's own count where it has one, else an estimate: 10.01 seconds at 29.97
            // frames a second is 299.9997, rounded to 300.
            known.frames =
                video->nb_frames > 0 ? video->nb_frames : std::llround(known.seconds * known.framesPerSecond);
        }
        // Subtracted from picture times, so that a stream whose timestamps begin above zero still
        // starts at 0 seconds.
        start = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
        known.hasSound = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        packet = av_packet_alloc();
        picture = av_frame_alloc();
        return packet && picture;
    }

    const VideoFacts& facts() const override { return known; }

    // Three cases: a picture held back by the last call is given first; without a pending seek the
    // next one is decoded; after a seek, pictures are decoded until the time asked is reached.
    bool next(VideoFrame& frame, std::string& why) override {
        if (held) {
            held = false;
            // Swapping hands over the pixels without a copy and keeps the caller's old buffer for
            // reuse.
            std::swap(frame, heldFrame);
            return true;
        }
        if (!seekTarget) return decode(frame, why);
        // After a seek: the last frame at or before the time asked, the one after it held for the next call.
        const double target = *seekTarget;
        // Cleared before decoding, so that the search runs once for each seek.
        seekTarget.reset();
        bool found = false;
        while (decode(heldFrame, why)) {
            // With pictures at 0, 0.04 and 0.08 and a target of 0.05, the first two are taken in
            // turn, 0.08 is held, and 0.04 is returned. The first picture is taken even when it is
            // later than the target, so there is something to show.
            if (heldFrame.seconds <= target + sameTime || !found) {
                std::swap(frame, heldFrame);
                found = true;
                // Still short of the target: a later picture may fit better. One within `sameTime`
                // of it is returned without decoding another.
                if (frame.seconds + sameTime < target) continue;
                return true;
            }
            held = true;
            return true;
        }
        // The video ended before the target: the last picture found is given, or false if there
        // was none.
        return found;
    }

    // Lands on a key frame at or before the time, as decoding cannot begin between key frames;
    // next covers the rest. If both attempts fail, the reader's own state is left as it was.
    bool seek(double seconds) override {
        if (live) return false;
        const AVStream* video = format->streams[stream];
        // Seconds become ticks of the stream's time base, rounded down: with a base of 1/1000,
        // 1.2345 seconds is 1234 ticks after `start`.
        const auto timestamp = start + static_cast<std::int64_t>(std::floor(seconds / av_q2d(video->time_base)));
        if (av_seek_frame(format, stream, timestamp, AVSEEK_FLAG_BACKWARD) < 0 &&
            av_seek_frame(format, stream, start, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        // Drops pictures from the old position, and lets a decoder that was drained at the end
        // take packets again.
        avcodec_flush_buffers(decoder);
        flushed = false;
        readUpTo = 0;
        held = false;
        seekTarget = seconds;
        return true;
    }

    double secondsRead() const override { return readUpTo; }

    std::shared_ptr<const DecodedSound> decodeSound() override;

private:
    int firstVideoStream() const {
        for (unsigned k = 0; k < format->nb_streams; ++k)
            if (format->streams[k]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) return static_cast<int>(k);
        return 0;
    }

    // Asks the decoder for a picture first and reads another packet only when it wants more input.
    // One packet may give no picture or several, so the two steps are not paired. False with `why`
    // untouched is the end of the video.
    bool decode(VideoFrame& frame, std::string& why) {
        for (;;) {
            const int received = avcodec_receive_frame(decoder, picture);
            if (received == 0) return convert(frame, why);
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) {
                why = "its video breaks off: " + ffmpegError(received);
                return false;
            }
            // The end was already signalled, so there is nothing more to feed.
            if (flushed) return false;
            const int read = av_read_frame(format, packet);
            // An error with the input at its end counts as the end too, so the pictures still
            // inside the decoder come out.
            if (read == AVERROR_EOF || (read < 0 && avio_feof(format->pb))) {
                flushed = true;
                // A null packet tells the decoder to give out the pictures it has been holding
                // back; the loop goes on to collect them.
                avcodec_send_packet(decoder, nullptr);
                continue;
            }
            if (read < 0) {
                why = "reading it failed: " + ffmpegError(read);
                return false;
            }
            const AVStream* from = format->streams[packet->stream_index];
            // Counts packets of every stream, sound too, each from its own stream's start. The
            // maximum is needed because packets come in decoding order, where presentation times
            // can step back.
            if (packet->pts != AV_NOPTS_VALUE && from->start_time != AV_NOPTS_VALUE)
                readUpTo =
                    std::max(readUpTo, secondsOf(packet->pts + packet->duration - from->start_time, from->time_base));
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(decoder, packet);
                // A damaged packet (AVERROR_INVALIDDATA) is passed over and reading goes on; other
                // errors end the video.
                if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                    av_packet_unref(packet);
                    why = "its video breaks off: " + ffmpegError(sent);
                    return false;
                }
            }
            // Each packet read holds a reference that must be dropped before the next read,
            // including those of streams not decoded here.
            av_packet_unref(packet);
        }
    }

    // Turns the decoded `picture` into RGBA in `frame`, and lets go of the picture on every path
    // so that the decoder can reuse its buffer.
    bool convert(VideoFrame& frame, std::string& why) {
        if (picture->width != known.width || picture->height != known.height) {
            av_frame_unref(picture);
            why = "its frames change size, which a video here may not";
            return false;
        }
        // Gives the same context back while size and pixel format stay the same, and a new one
        // when the format changes. The colours are therefore set again for each picture.
        scale = sws_getCachedContext(scale, picture->width, picture->height,
                                     static_cast<AVPixelFormat>(picture->format), picture->width, picture->height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale) {
            av_frame_unref(picture);
            why = "its pictures' pixel format cannot be made RGBA";
            return false;
        }
        matchColours(scale, picture);
        frame.width = picture->width;
        frame.height = picture->height;
        frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
        // RGBA is packed in one plane, so only the first row pointer and stride are used: a width
        // of 1920 gives 7680 bytes a row.
        std::uint8_t* rows[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {frame.width * 4, 0, 0, 0};
        sws_scale(scale, picture->data, picture->linesize, 0, picture->height, rows, strides);
        const std::int64_t timestamp = picture->best_effort_timestamp;
        // With a start of 900, a timestamp of 4500 and a base of 1/90000, the time is 3600 / 90000
        // = 0.04 seconds.
        frame.seconds =
            timestamp == AV_NOPTS_VALUE ? 0 : secondsOf(timestamp - start, format->streams[stream]->time_base);
        av_frame_unref(picture);
        return true;
    }

    std::string path;
    bool live;
    VideoFacts known;
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    SwsContext* scale = nullptr;
    int stream = -1;
    // The stream's first timestamp, in its own time base.
    std::int64_t start = 0;
    // Set once the decoder has been told that no more packets come; seek clears it.
    bool flushed = false;
    // The furthest end of a packet read since the opening or the last seek, in seconds.
    double readUpTo = 0;
    std::optional<double> seekTarget;
    // Where next decodes to while it searches after a seek; its content is due to the caller only
    // while `held` is set.
    VideoFrame heldFrame;
    bool held = false;
};

// The sound track read on its own from the start, so that the pictures' reading stays where it is.
std::shared_ptr<const DecodedSound> FfmpegReader::decodeSound() {
    if (live || !known.hasSound) return nullptr;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0) return nullptr;
    auto sound = std::make_shared<DecodedSound>();
    AVCodecContext* audio = nullptr;
    SwrContext* resample = nullptr;
    AVPacket* piece = av_packet_alloc();
    AVFrame* samples = av_frame_alloc();
    // Becomes true once the resampler is ready, and false again if the sound proves too long; only
    // then is there a result.
    bool whole = false;
    const AVCodec* codec = nullptr;
    int track = -1;
    // Each step needs the one before it, and the chain stops at the first that fails. The frees at
    // the end accept null, so one way out serves all.
    if (avformat_find_stream_info(input, nullptr) >= 0 &&
        (track = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0)) >= 0 &&
        (audio = avcodec_alloc_context3(codec)) &&
        avcodec_parameters_to_context(audio, input->streams[track]->codecpar) >= 0 &&
        avcodec_open2(audio, codec, nullptr) >= 0) {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        sound->sampleRate = audio->sample_rate;
        // The rate is the same on both sides: only the sample format and the channel layout are
        // converted.
        if (swr_alloc_set_opts2(&resample, &stereo, AV_SAMPLE_FMT_FLT, audio->sample_rate, &audio->ch_layout,
                                audio->sample_fmt, audio->sample_rate, 0, nullptr) >= 0 &&
            swr_init(resample) >= 0 && piece && samples) {
            // Empties the decoder into `sound`; false means the sound would pass
            // platformLongestSound.
            const auto take = [&]() {
                while (avcodec_receive_frame(audio, samples) == 0) {
                    const std::size_t at = sound->stereo.size();
                    if (at / 2 + samples->nb_samples > platformLongestSound) return false;
                    // 64 floats are room for 32 stereo frames, the extra capacity told to
                    // swr_convert: 1024 samples give 2112 floats, or 1056 frames. The surplus is
                    // cut off below.
                    sound->stereo.resize(at + 2 * static_cast<std::size_t>(samples->nb_samples) + 64);
                    // Taken after the resize, which may have moved the samples.
                    auto* out = reinterpret_cast<std::uint8_t*>(sound->stereo.data() + at);
                    const int made =
                        swr_convert(resample, &out, samples->nb_samples + 32,
                                    const_cast<const std::uint8_t**>(samples->extended_data), samples->nb_samples);
                    sound->stereo.resize(at + 2 * static_cast<std::size_t>(made < 0 ? 0 : made));
                    av_frame_unref(samples);
                }
                return true;
            };
            whole = true;
            // A read error ends the loop just as the end of the file does, and the sound decoded
            // up to there is kept.
            while (whole && av_read_frame(input, piece) >= 0) {
                if (piece->stream_index == track && avcodec_send_packet(audio, piece) >= 0) whole = take();
                av_packet_unref(piece);
            }
            // Has the decoder give out its last samples, which the final `take` collects.
            avcodec_send_packet(audio, nullptr);
            if (whole) whole = take();
        }
    }
    av_frame_free(&samples);
    av_packet_free(&piece);
    swr_free(&resample);
    avcodec_free_context(&audio);
    avformat_close_input(&input);
    if (!whole || sound->stereo.empty()) return nullptr;
    return sound;
}

}  // namespace

// Null with `why` on failure; the reader that did not open frees its parts as it goes out of
// scope.
std::unique_ptr<VideoReader> platformOpenVideo(const VideoSource& source, std::string& why) {
    ffmpegQuiet();
    static std::once_flag devices;
    // Only live sources need the device formats, and they are registered once however many are
    // opened.
    if (source.live) std::call_once(devices, [] { avdevice_register_all(); });
    auto reader = std::make_unique<FfmpegReader>(source);
    if (!reader->open(source, why)) return nullptr;
    return reader;
}

}  // namespace sparkfield
