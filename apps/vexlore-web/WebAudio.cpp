/*
 * Connects a browser audio callback to the engine's shared mixer. A gesture creates the context,
 * whose callback then asks the exported mix function for each block and copies the result out of
 * the program's memory. Suspending acts on that same context.
 */
#include "WebAudio.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "engine/audio/SoftwareMixer.h"

namespace {

// Outlives each mix call because the script reads it through the returned pointer; the next call
// overwrites it.
std::vector<float> samples;

EM_JS(void, vex_audio_install, (), {
    var start = function() {
        // The listeners stay installed, so later gestures resume the existing context instead of
        // making a second one.
        if (Module['vexAudio']) {
            Module['vexAudio'].resume();
            return;
        }
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        var ctx = new Context();
        var node = ctx.createScriptProcessor(2048, 0, 1);
        node.onaudioprocess = function(e) {
            var out = e.outputBuffer.getChannelData(0);
            var ptr = Module['_vex_audio_mix'](out.length, ctx.sampleRate);
            // The pointer is a byte address and HEAPF32 counts 4-byte floats, so address 4096 is
            // index 1024.
            out.set(HEAPF32.subarray(ptr >> 2, (ptr >> 2) + out.length));
        };
        node.connect(ctx.destination);
        ctx.resume();
        Module['vexAudio'] = ctx;
        console.log('vexlore: sound started at ' + ctx.sampleRate + ' Hz');
    };
    [ 'touchend', 'mousedown', 'keydown' ].forEach(
        function(type) { window.addEventListener(type, start, {capture : true, passive : true}); });
});

EM_JS(void, vex_audio_suspend, (int suspended), {
    var ctx = Module['vexAudio'];
    if (!ctx) return;
    if (suspended)
        ctx.suspend();
    else
        ctx.resume();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE float* vex_audio_mix(int frames, int sampleRate) {
    samples.assign(static_cast<size_t>(frames), 0.0f);
    Engine::SoftwareMixer::Shared()->Mix(samples.data(), frames, sampleRate);
    return samples.data();
}

void WebAudio::StartOnFirstGesture() {
    vex_audio_install();
}

void WebAudio::SetSuspended(bool suspended) {
    vex_audio_suspend(suspended ? 1 : 0);
}
