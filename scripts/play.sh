#!/usr/bin/env bash
# Starts the game in a window when there is a display, otherwise says how to play headless.
build=${1:-build}
if [ -x "$build/bin/vexlore" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/vexlore"
fi
if [ ! -x "$build/bin/vexlore" ]; then
  echo "The windowed game was not built (SDL2 or GLES2 missing)."
else
  echo "No display found (DISPLAY is not set), so the window cannot open."
  echo "  In a virtual display:  xvfb-run -a -s \"-screen 0 1080x1920x24\" $build/bin/vexlore"
  echo "  A picture of it:       BUILD=$build scripts/screenshot.sh shot.png 3"
fi
if [ -x "$build/bin/vexlore-sim" ]; then
  echo "  Headless play:         $build/bin/vexlore-sim level 1"
fi
