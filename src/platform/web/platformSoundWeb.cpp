#include <emscripten/emscripten.h>

#include <vector>

#include "../platformSound.h"

// clang-format off
// The page's sound: an AudioContext at the stream's rate whose ScriptProcessorNode asks the program for each buffer
// on the page's own thread. Browsers start a context's sound only after the user's input: the first click, touch or
// key on the page resumes it. The node is Module.sparkfieldSoundNode while the stream plays, where a page's own
// code (a test's tap, an analyser) may connect to it. With input, the page asks for the microphone at once (the
// browser asks the user); until it comes, and where it does not, the node's input is silence.
EM_JS(int, sparkfield_web_sound_open, (int channels, int inputs, int rate, int frames), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
        context = new Context({sampleRate: rate});
    } catch (e) {
        return 0;
    }
    var node = context.createScriptProcessor(frames, inputs, Math.max(channels, 1));
    node.onaudioprocess = function(event) {
        if (inputs) {
            var input = event.inputBuffer;
            var at = _sparkfield_web_sound_input(input.length) >> 2;
            for (var channel = 0; channel < inputs; ++channel) {
                var heard = input.getChannelData(Math.min(channel, input.numberOfChannels - 1));
                for (var frame = 0; frame < input.length; ++frame) HEAPF32[at + frame * inputs + channel] = heard[frame];
            }
        }
        var output = event.outputBuffer;
        var samples = _sparkfield_web_sound_fill(output.length);
        if (!samples || !channels) return;
        var base = samples >> 2;
        for (var channel = 0; channel < channels; ++channel) {
            var data = output.getChannelData(channel);
            for (var frame = 0; frame < output.length; ++frame) data[frame] = HEAPF32[base + frame * channels + channel];
        }
    };
    node.connect(context.destination);
    // While the context waits for that input the page's shell may say so (Module.onSoundWaits(true), then false).
    var resume = function() {
        if (context.state == 'suspended') context.resume();
        ['pointerdown', 'mousedown', 'touchstart', 'keydown'].forEach(function(type) {
            window.removeEventListener(type, resume, true);
        });
        if (Module.onSoundWaits) Module.onSoundWaits(false);
    };
    if (context.state == 'suspended') {
        ['pointerdown', 'mousedown', 'touchstart', 'keydown'].forEach(function(type) {
            window.addEventListener(type, resume, true);
        });
        if (Module.onSoundWaits) Module.onSoundWaits(true);
    }
    // The microphone's source node is kept with the stream: a source the page holds no reference to may be collected
    // and fall silent while the stream still runs.
    var sound = {context: context, node: node, microphone: null, microphoneSource: null};
    Module.sparkfieldSound = sound;
    Module.sparkfieldSoundNode = node;
    if (inputs) {
        // 1: the user (or the browser for them) refused; 2: there is no microphone or no way to ask for one.
        var missing = function(why) {
            if (Module.sparkfieldSound === sound) _sparkfield_web_sound_input_missing(why);
        };
        if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
            setTimeout(function() { missing(2); }, 0);
        } else {
            var plain = {echoCancellation: false, noiseSuppression: false, autoGainControl: false};
            navigator.mediaDevices.getUserMedia({audio: plain}).then(function(stream) {
                if (Module.sparkfieldSound !== sound) {
                    stream.getTracks().forEach(function(track) { track.stop(); });
                    return;
                }
                sound.microphone = stream;
                sound.microphoneSource = context.createMediaStreamSource(stream);
                sound.microphoneSource.connect(node);
            }, function(error) {
                missing(error && (error.name == 'NotAllowedError' || error.name == 'SecurityError') ? 1 : 2);
            });
        }
    }
    return 1;
});

EM_JS(int, sparkfield_web_sound_waits, (), {
    var sound = Module.sparkfieldSound;
    return sound && sound.context.state == 'suspended' ? 1 : 0;
});

EM_JS(void, sparkfield_web_sound_run, (int running), {
    var sound = Module.sparkfieldSound;
    if (!sound) return;
    if (running) {
        sound.node.connect(sound.context.destination);
        Module.sparkfieldSoundNode = sound.node;
    } else {
        sound.node.disconnect();
        Module.sparkfieldSoundNode = null;
    }
});

EM_JS(void, sparkfield_web_sound_close, (), {
    var sound = Module.sparkfieldSound;
    if (!sound) return;
    sound.node.onaudioprocess = null;
    sound.node.disconnect();
    if (sound.microphone) sound.microphone.getTracks().forEach(function(track) { track.stop(); });
    sound.context.close();
    Module.sparkfieldSound = null;
    Module.sparkfieldSoundNode = null;
});
// clang-format on

namespace {

sparkfield::PlatformSoundCallback onBuffer = nullptr;
sparkfield::PlatformSoundInputMissing onInputMissing = nullptr;
int outputChannels = 0, inputChannels = 0;
bool streamOpen = false, running = false;
std::vector<float> buffer, input;

// ScriptProcessorNode takes a power of two from 256 to 16384 frames: the nearest one at or above what was asked, and
// at least 2048 (46 ms at 44100 Hz), since the page's one thread fills them between drawing its frames.
int nodeFrames(int asked) {
    int frames = 2048;
    while (frames < asked && frames < 16384) frames *= 2;
    return frames;
}

}  // namespace

// Where the node puts each buffer's input, before it asks for the output.
extern "C" EMSCRIPTEN_KEEPALIVE float* sparkfield_web_sound_input(int frames) {
    input.assign(static_cast<std::size_t>(frames) * inputChannels, 0.0f);
    return input.data();
}

// Each buffer the node asks for, filled by the program; null once the stream has stopped.
extern "C" EMSCRIPTEN_KEEPALIVE float* sparkfield_web_sound_fill(int frames) {
    if (!streamOpen || !running) return nullptr;
    buffer.assign(static_cast<std::size_t>(frames) * outputChannels, 0.0f);
    if (!onBuffer(outputChannels ? buffer.data() : nullptr, inputChannels ? input.data() : nullptr, frames, false))
        sparkfield::platformSoundStop();
    return buffer.data();
}

// The microphone asked for at the stream's opening did not come: refused (1) or not to be had (2).
extern "C" EMSCRIPTEN_KEEPALIVE void sparkfield_web_sound_input_missing(int why) {
    if (!streamOpen || !onInputMissing) return;
    onInputMissing(why == 1 ? "the page was not allowed the microphone" : "the browser has no microphone for the page");
}

std::vector<sparkfield::PlatformSoundDevice> sparkfield::platformSoundDevices() {
    return {{"Web Audio: the page's output and microphone", 2, 2, true, true}};
}

bool sparkfield::platformSoundOpen(int device, int outputs, int inputs, int sampleRate, int& bufferFrames,
                                   int /*buffersAhead: the browser's own*/, PlatformSoundCallback callback,
                                   PlatformSoundFailure /*the page's stream does not fail*/,
                                   PlatformSoundInputMissing inputMissing, std::string& why) {
    platformSoundClose();
    if (device > 0) {
        why = "the page has one device";
        return false;
    }
    const int frames = nodeFrames(bufferFrames);
    if (!sparkfield_web_sound_open(outputs, inputs, sampleRate, frames)) {
        why = "the browser has no Web Audio or takes no context at " + std::to_string(sampleRate) + " Hz";
        return false;
    }
    onBuffer = callback;
    onInputMissing = inputMissing;
    inputChannels = inputs;
    outputChannels = outputs;
    bufferFrames = frames;
    streamOpen = running = true;
    return true;
}

bool sparkfield::platformSoundIsOpen() { return streamOpen; }

bool sparkfield::platformSoundWaitsForInput() { return streamOpen && sparkfield_web_sound_waits(); }

void sparkfield::platformSoundStart() {
    if (!streamOpen || running) return;
    running = true;
    sparkfield_web_sound_run(1);
}

void sparkfield::platformSoundStop() {
    if (!streamOpen || !running) return;
    running = false;
    sparkfield_web_sound_run(0);
}

void sparkfield::platformSoundClose() {
    if (!streamOpen) return;
    sparkfield_web_sound_close();
    streamOpen = running = false;
}
