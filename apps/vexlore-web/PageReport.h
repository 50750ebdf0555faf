#pragma once
#include <string>

#include "WebCanvas.h"

// What the game tells the page about itself, as JSON, for the page's test: where things are on the
// canvas (CSS pixels from its top-left corner) so it can tap and drag them as a player would.
class PageReport {
public:
    explicit PageReport(const WebCanvas& canvas) : canvas_(canvas) {}

    // {"level":…,"coins":…,"playCount":…,"firstTime":…}, or null before the profile is read.
    static std::string Profile();
    // The overlays shown now: {"dialog":{"title":…,"buttons":[{"label":…,"x":…,"y":…,"w":…,
    // "h":…}]},"ad":{"title":…,"close":{…},"watch":{…}}} (parts not shown are absent).
    std::string Overlay() const;
    // The level: {"state":…,"holding":…,"pointer":{"x":…,"y":…,"down":…},"steerX":…,"cards":[{"x":…,
    // "y":…,"target":{"x":…,"y":…}}]}. holding: a card is held by the finger; pointer: where the
    // game sees the first finger (or the mouse). steerX
    // (while running) is where a finger held on the track takes the runner to the best lane; a
    // card's target is a unit worth dropping it on.
    std::string Level(const std::string& state) const;
    // Every button that answers a press now: [{"name":…,"x":…,"y":…,"w":…,"h":…}].
    std::string Buttons() const;

private:
    const WebCanvas& canvas_;
};
