/*
 * Holds the GLSL for primitives, figures, quads and the sky as vertex and fragment pairs in the
 * older attribute/varying style. Within a pair the varyings must agree in name and type, or the
 * link fails. The C++ side finds attributes and uniforms by name, so a rename here needs the same
 * rename there; a missed uniform raises no error and just has no effect.
 */
#include "render/ShaderSources.h"

namespace Render::ShaderSources {

// GLSL ES gives fragment floats no default precision, so this has to come before the first float
// declaration. It is a macro so that the compiler joins it to the raw string that follows. In the
// quad shader the #extension line stands ahead of it, because GLSL wants extensions before any
// other code.
#define VEX_FRAGMENT_PRECISION \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n"

// The normal has its own matrix because uModel with uneven scales would tilt it off the surface.
// It is passed on unnormalised; the fragment stage does that after interpolation.
const char* kLitVertex = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
varying vec3 vNormal;
varying vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    gl_Position = uViewProj * w;
}
)";

// Unlit colour skips the lighting but still gets emission and fog. Back faces flip the normal, so
// both sides are lit. Shininess 0.5 gives an exponent of 64, and the floor of 0.01 keeps pow
// defined at 0. Ambient is 1.0 times uAmbient for a normal pointing up, 0.8 sideways and 0.6 down.
// Fog from 10 to 30 is half mixed at distance 20; the 0.001 floor avoids a divide by zero when
// both ends are equal. Fog leaves alpha alone.
const char* kLitFragment = VEX_FRAGMENT_PRECISION R"(
uniform vec4 uColor;
uniform vec3 uSpecular;
uniform float uShininess;
uniform vec3 uEmission;
uniform float uUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;   // rgb, on
uniform vec2 uFogRange;
varying vec3 vNormal;
varying vec3 vWorld;
void main() {
    vec3 c;
    if (uUnlit > 0.5) {
        c = uColor.rgb;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = normalize(uToLight);
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 h = normalize(l + v);
        float diff = max(dot(n, l), 0.0);
        // Shininess on the 0..1 scale: low values spread the highlight over the whole lit side.
        float nh = max(dot(n, h), 0.0);
        float spec = nh > 0.0 ? pow(nh, max(uShininess * 128.0, 0.01)) : 0.0;
        // Sky light from above, a little bounce from below.
        vec3 amb = uAmbient * (0.8 + 0.2 * n.y);
        c = uColor.rgb * (amb + uLightColor * diff) + uLightColor * uSpecular * spec;
    }
    c += uEmission;
    if (uFog.w > 0.5) {
        float d = length(uCameraPos - vWorld);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        c = mix(c, uFog.rgb, f);
    }
    gl_FragColor = vec4(c, uColor.a);
}
)";

// Figures: colour and extra light per vertex, already posed in world space. A rim light from
// behind the view keeps the toy look's edges bright on any ground.
const char* kModelVertex = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
attribute vec4 aColor;
attribute vec4 aExtra;
uniform mat4 uViewProj;
varying vec3 vNormal;
varying vec3 vWorld;
varying vec4 vColor;
varying vec4 vExtra;
void main() {
    vWorld = aPos;
    vNormal = aNormal;
    vColor = aColor;
    vExtra = aExtra;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The wrapped light gives 1.0 facing the sun, 0.4 at a right angle and reaches 0 only when dot(n,
// l) falls to about -0.67. The rim grows from 0 where the surface faces the eye to 0.35 at its
// outline. vExtra.a sets the highlight (0.25 gives exponent 32) and vExtra.rgb is added as glow.
// The light, camera and fog uniforms carry the same names as in kLitFragment, because DrawCamera
// fills both programs in one loop.
const char* kModelFragment = VEX_FRAGMENT_PRECISION R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;
uniform vec2 uFogRange;
varying vec3 vNormal;
varying vec3 vWorld;
varying vec4 vColor;
varying vec4 vExtra;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = normalize(uToLight);
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 h = normalize(l + v);
    // Soft wrapped light: flat bright colours, shading only to show the form.
    float diff = clamp(dot(n, l) * 0.6 + 0.4, 0.0, 1.0);
    float nh = max(dot(n, h), 0.0);
    float spec = pow(nh, max(vExtra.a * 128.0, 2.0)) * 0.25;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.35;
    vec3 amb = uAmbient * (0.85 + 0.15 * n.y);
    vec3 c = vColor.rgb * (amb + uLightColor * diff) + uLightColor * (spec + rim) + vExtra.rgb;
    if (uFog.w > 0.5) {
        float d = length(uCameraPos - vWorld);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        c = mix(c, uFog.rgb, f);
    }
    gl_FragColor = vec4(c, vColor.a);
}
)";

const char* kQuadVertex = R"(
attribute vec3 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aLocal;
attribute vec4 aShape;
attribute vec4 aExtra;
uniform mat4 uViewProj;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vLocal;
varying vec4 vShape;
varying vec4 vExtra;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vExtra = aExtra;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Modes (vShape.w): 0 solid, 1 glyph (distance field, edge at vExtra.x), 2 rounded rectangle
// (half size vShape.xy, corner radius vShape.z, an outline vExtra.y thick when above 0), 3 ellipse or ring
// (ring thickness vShape.z), 4 soft dot, 5 a cell of the picture atlas (premultiplied colour off, alpha from
// the cell). Filled images arrive as fans of the visible part, shaped by the same field.
const char* kQuadFragment =
    "#ifdef GL_OES_standard_derivatives\n#extension GL_OES_standard_derivatives : "
    "enable\n#endif\n" VEX_FRAGMENT_PRECISION R"(
uniform sampler2D uAtlas;
uniform sampler2D uPictures;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vLocal;
varying vec4 vShape;
varying vec4 vExtra;
float Aa(float d) {
#ifdef GL_OES_standard_derivatives
    return max(fwidth(d) * 0.75, 1e-5);
#else
    return 0.02;
#endif
}
void main() {
    float mode = vShape.w;
    float alpha = 1.0;
    if (mode > 0.5 && mode < 1.5) {
        float d = texture2D(uAtlas, vUv).a;
        float w = Aa(d);
        alpha = smoothstep(vExtra.x - w, vExtra.x + w, d);
    } else if (mode > 1.5 && mode < 2.5) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        if (vExtra.y > 0.0) d = abs(d + vExtra.y * 0.5) - vExtra.y * 0.5;
        float w = Aa(d);
        alpha = 1.0 - smoothstep(-w, w, d);
    } else if (mode > 2.5 && mode < 3.5) {
        vec2 p = vLocal / max(vShape.xy, vec2(1e-6));
        float r = min(vShape.x, vShape.y);
        float d = (length(p) - 1.0) * r;
        if (vShape.z > 0.0) d = abs(d + vShape.z * 0.5) - vShape.z * 0.5;
        float w = Aa(d);
        alpha = 1.0 - smoothstep(-w, w, d);
    } else if (mode > 4.5) {
        vec4 t = texture2D(uPictures, vUv);
        float a = vColor.a * t.a;
        if (a < 0.004) discard;
        gl_FragColor = vec4(vColor.rgb * t.rgb, a);
        return;
    } else if (mode > 3.5) {
        float t = length(vLocal) / max(vShape.x, 1e-6);
        alpha = 1.0 - smoothstep(0.35, 1.0, t);
    }
    float outA = vColor.a * alpha;
    if (outA < 0.004) discard;
    gl_FragColor = vec4(vColor.rgb, outA);
}
)";

// Corners arrive in clip space already, so no matrix is applied. With w at 1 the direction is
// interpolated linearly over the screen, as DrawSky's rays require.
const char* kSkyVertex = R"(
attribute vec2 aPos;
attribute vec3 aDir;
varying vec3 vDir;
void main() {
    vDir = aDir;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Both halves meet at uHorizon where y is 0, so there is no seam. Exponents below 1 make the
// colour leave the horizon quickly: at y = 0.1 the mix is already about 0.25 toward uTop, and at
// -0.1 about 0.32 toward uBottom.
const char* kSkyFragment = VEX_FRAGMENT_PRECISION R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
varying vec3 vDir;
void main() {
    float y = normalize(vDir).y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(clamp(y, 0.0, 1.0), 0.6))
                     : mix(uHorizon, uBottom, pow(clamp(-y, 0.0, 1.0), 0.5));
    gl_FragColor = vec4(c, 1.0);
}
)";

}  // namespace Render::ShaderSources
