// What video costs in CPU time (every thread of the process, Mesa's software renderer on the virtual display), rounds
// of the layer and of a bare baseline interleaved, their medians compared:
// - a 1280 x 720 clip at 30 frames a second (VP9) played through ofVideoPlayer and drawn across the window each
//   frame of a 60 Hz loop, against bare FFmpeg decoding the same clip at its pace with one texture upload and one
//   quad a frame;
// - 30 frames a second of particles drawn and recorded through ofVideoRecorder (VP9 in WebM), against the same
//   frames read back and encoded by bare libavcodec with the same settings on the frame loop's thread; and the
//   frames the recorder dropped.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#include <GL/gl.h>
#include <sched.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/video/ofVideoPlayer.h>
#include <sparkfield/video/ofVideoRecorder.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "FrameComparison.h"
#include "support/GlWindow.h"

namespace {

// The cores this process may run on (two under taskset -c 0,1).
int coresToRunOn() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Calls `frame` at `rate` frames a second, sleeping between, until it says to stop; the process's CPU time a frame.
double pacedCpuPerFrame(double rate, const std::function<bool()>& frame) {
    const auto period = std::chrono::duration<double>(1 / rate);
    auto due = std::chrono::steady_clock::now();
    const double start = cpuMillis();
    int frames = 0;
    while (frame()) {
        ++frames;
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
        std::this_thread::sleep_until(due);
    }
    return (cpuMillis() - start) / std::max(frames, 1);
}

void fullWindowQuad(unsigned texture) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(0, 0);
    glTexCoord2f(1, 0), glVertex2f(bench::width, 0);
    glTexCoord2f(1, 1), glVertex2f(bench::width, bench::height);
    glTexCoord2f(0, 1), glVertex2f(0, bench::height);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

// The clip played through the layer, a 60 Hz loop updating and drawing it; CPU ms per video frame shown.
double layerPlayback(const std::string& clip) {
    ofVideoPlayer player;
    if (!player.load(clip)) std::exit(1);
    player.play();
    int shown = 0;
    const double perLoopFrame = pacedCpuPerFrame(60, [&] {
        bench::startFrame();
        player.update();
        shown += player.isFrameNew();
        player.draw(0, 0, bench::width, bench::height);
        ofFlushDrawing();
        glFinish();
        return !player.getIsMovieDone();
    });
    return perLoopFrame * 60 * player.getDuration() / std::max(shown, 1);
}

// The same clip decoded by bare FFmpeg at its own pace (a frame when its time has come), made RGBA, uploaded and
// drawn as one quad, in the same 60 Hz loop.
double barePlayback(const std::string& clip) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, clip.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0)
        std::exit(1);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    decoder->thread_count = 0;
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    SwsContext* scale = nullptr;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(decoder->width) * decoder->height * 4);
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const double base = av_q2d(format->streams[stream]->time_base);
    const auto started = std::chrono::steady_clock::now();
    bool ended = false, flushed = false;
    int shown = 0;
    double next = 0;  // the time of the frame decoded and waiting, or < 0 with none waiting
    bool waiting = false;
    const auto decodeOne = [&] {
        for (;;) {
            if (avcodec_receive_frame(decoder, picture) == 0) return true;
            if (flushed) return false;
            if (av_read_frame(format, packet) < 0) {
                avcodec_send_packet(decoder, nullptr);
                flushed = true;
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
        }
    };
    const double perLoopFrame = pacedCpuPerFrame(60, [&] {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!waiting && !ended) {
            waiting = decodeOne();
            ended = !waiting;
            if (waiting) next = picture->best_effort_timestamp * base;
        }
        bench::startFrame();
        if (waiting && next <= now) {
            scale = sws_getCachedContext(scale, picture->width, picture->height,
                                         static_cast<AVPixelFormat>(picture->format), picture->width, picture->height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            std::uint8_t* rows[4] = {rgba.data(), nullptr, nullptr, nullptr};
            const int strides[4] = {picture->width * 4, 0, 0, 0};
            sws_scale(scale, picture->data, picture->linesize, 0, picture->height, rows, strides);
            av_frame_unref(picture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, decoder->width, decoder->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
            waiting = false;
            ++shown;
        }
        fullWindowQuad(texture);
        glFinish();
        return !ended || waiting;
    });
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    glDeleteTextures(1, &texture);
    sws_freeContext(scale);
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return perLoopFrame * 60 * seconds / std::max(shown, 1);
}

// A frame of particles: 400 discs on their orbits and a line of text, as the demo draws.
void particles(int frame) {
    ofFillShapes();
    for (int k = 0; k < 400; ++k) {
        const float angle = 0.01f * frame * (1 + k % 7) + k;
        ofSetColorRGBA(ofColor::fromHsb(static_cast<float>(k % 360), 0.7f, 1));
        ofDrawCircle(640 + (100 + k) * std::cos(angle), 360 + (50 + k / 2) * std::sin(angle), 3 + k % 5);
    }
    ofSetColorRGBA(ofColor(255, 255, 255));
    ofDrawText("particles recorded", 20, 20);
}

constexpr int recordedFrames = 150;

// Recorded through the layer at 30 frames a second; CPU ms a frame, and the frames dropped.
double layerRecording(const std::string& path, int& dropped) {
    ofVideoRecorder recorder;
    if (!recorder.start(path, 30)) std::exit(1);
    int frame = 0;
    const double cpu = pacedCpuPerFrame(30, [&] {
        bench::startFrame();
        particles(frame);
        ofEventArgs args;
        notifyEvent(appEvents.drawEvent, args);
        glFinish();
        return ++frame < recordedFrames;
    });
    const double beforeStop = cpuMillis();
    recorder.stop();
    dropped = recorder.getDroppedFrames();
    return cpu + (cpuMillis() - beforeStop) / recordedFrames;
}

// The same frames read back and encoded by bare libavcodec (VP9, the recorder's settings) into WebM, on this thread.
double bareRecording(const std::string& path) {
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, "webm", path.c_str());
    const AVCodec* codec = avcodec_find_encoder_by_name("libvpx-vp9");
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    AVStream* stream = avformat_new_stream(format, nullptr);
    encoder->width = bench::width;
    encoder->height = bench::height;
    encoder->time_base = {1, 30};
    encoder->framerate = {30, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->thread_count = 0;
    encoder->bit_rate = 0;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(encoder->priv_data, "deadline", "realtime", 0);
    av_opt_set_int(encoder->priv_data, "cpu-used", 8, 0);
    av_opt_set_int(encoder->priv_data, "row-mt", 1, 0);
    av_opt_set_int(encoder->priv_data, "lag-in-frames", 0, 0);
    av_opt_set_int(encoder->priv_data, "crf", 30, 0);
    avcodec_open2(encoder, codec, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (avformat_write_header(format, nullptr) < 0) std::exit(1);
    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = bench::width;
    picture->height = bench::height;
    av_frame_get_buffer(picture, 0);
    AVPacket* packet = av_packet_alloc();
    SwsContext* scale = sws_getContext(bench::width, bench::height, AV_PIX_FMT_RGBA, bench::width, bench::height,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(bench::width) * bench::height * 4);
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            av_interleaved_write_frame(format, packet);
        }
    };
    int frame = 0;
    const double cpu = pacedCpuPerFrame(30, [&] {
        bench::startFrame();
        particles(frame);
        ofFlushDrawing();
        glReadPixels(0, 0, bench::width, bench::height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        av_frame_make_writable(picture);
        const std::uint8_t* rows[4] = {rgba.data() + (bench::height - 1) * bench::width * 4, nullptr, nullptr, nullptr};
        const int strides[4] = {-bench::width * 4, 0, 0, 0};
        sws_scale(scale, rows, strides, 0, bench::height, picture->data, picture->linesize);
        picture->pts = frame;
        avcodec_send_frame(encoder, picture);
        drain();
        glFinish();
        return ++frame < recordedFrames;
    });
    const double beforeEnd = cpuMillis();
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_write_trailer(format);
    avio_closep(&format->pb);
    const double ending = (cpuMillis() - beforeEnd) / recordedFrames;
    sws_freeContext(scale);
    av_packet_free(&packet);
    av_frame_free(&picture);
    avcodec_free_context(&encoder);
    avformat_free_context(format);
    return cpu + ending;
}

}  // namespace

int main() {
    GlWindow window;
    ofSetupWindow(&window, bench::width, bench::height, OF_MODE_WINDOW);
    const std::string folder =
        std::filesystem::temp_directory_path() / ("sparkfield-bench-video-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string clip = folder + "/clip.webm";
    if (std::system(("ffmpeg -v error -y -f lavfi -i testsrc2=s=1280x720:r=30:d=4 -c:v libvpx-vp9 -deadline "
                     "realtime -cpu-used 8 -row-mt 1 -pix_fmt yuv420p '" +
                     clip + "'")
                        .c_str()) != 0)
        return 1;
    const int rounds = 3;
    std::vector<double> layer, bare;
    for (int round = 0; round < rounds; ++round) {
        layer.push_back(layerPlayback(clip));
        bare.push_back(barePlayback(clip));
    }
    std::printf(
        "Video in CPU time (every thread of the process), on %d cores, rounds of the layer and of bare FFmpeg "
        "interleaved, medians of %d\n\n",
        coresToRunOn(), rounds);
    std::printf("| work | layer CPU ms/frame | bare CPU ms/frame | layer / bare | frames dropped |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    const double layerPlay = bench::median(layer), barePlay = bench::median(bare);
    std::printf(
        "| a 1280x720 VP9 clip at 30 fps played and drawn each frame (ofVideoPlayer) | %.2f | %.2f | %.3f | |\n",
        layerPlay, barePlay, layerPlay / barePlay);
    std::fflush(stdout);
    layer.clear();
    bare.clear();
    int mostDropped = 0;
    for (int round = 0; round < rounds; ++round) {
        int dropped = 0;
        layer.push_back(layerRecording(folder + "/layer.webm", dropped));
        mostDropped = std::max(mostDropped, dropped);
        bare.push_back(bareRecording(folder + "/bare.webm"));
    }
    const double layerRecord = bench::median(layer), bareRecord = bench::median(bare);
    std::printf(
        "| %d frames of 400 particles at 1280x720 recorded at 30 fps to VP9 in WebM (ofVideoRecorder) | %.2f | %.2f "
        "| %.3f | %d (most in a round) |\n",
        recordedFrames, layerRecord, bareRecord, layerRecord / bareRecord, mostDropped);
    std::filesystem::remove_all(folder);
    return 0;
}
