#pragma once

namespace Render::ShaderSources {

// Lit primitives: per-pixel Blinn-Phong with one sun, ambient, emission and distance fog.
extern const char* kLitVertex;
extern const char* kLitFragment;
// Figures posed on the CPU: per-vertex colour and extra light, wrapped light and a rim.
extern const char* kModelVertex;
extern const char* kModelFragment;
// Flat quads of every kind (shapes, glyphs, dots, strips) in the world or on screen.
extern const char* kQuadVertex;
extern const char* kQuadFragment;
// The sky: a vertical gradient by view direction.
extern const char* kSkyVertex;
extern const char* kSkyFragment;

}  // namespace Render::ShaderSources
