#pragma once

namespace Demo {

// The demo's screen widgets: currency pills, level caption, power bar, start prompt and a button
// with a radial cooldown.
void BuildHud();

}  // namespace Demo
