#pragma once

// The engine's software mixer through Web Audio. Browsers start sound only from a player's
// gesture, so the audio context is made on the first touch, click or key and pulls mono samples
// from the mixer on the page's own thread. A hidden page suspends it.
class WebAudio {
public:
    static void StartOnFirstGesture();
    static void SetSuspended(bool suspended);
};
