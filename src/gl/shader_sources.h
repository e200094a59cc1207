#pragma once
// GLSL 3.30 core sources of the renderer's programs.
//
// Lighting conventions: material and light colours arrive already converted from sRGB hex to
// linear; a light of intensity 1 delivers irradiance 1; diffuse is albedo ÷ π; there is no
// tone mapping and the shader writes sRGB itself (the window's framebuffer is not an sRGB
// one, and blending then happens on the displayed values).

namespace tindrel::gl::shaders {

inline constexpr const char* kSrgbEncode = R"(
vec3 linearToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
)";

// Every vertex of a triangle carries the triangle's own normal and the lights are directional,
// so what depends only on the normal is the same all over a triangle: it is worked out here,
// once per vertex, and handed on flat instead of again for every pixel (every sample, when
// multisampled). Both sides are lit as the side facing the viewer; over a flat triangle that
// side is the same at every point, so the provoking vertex decides it.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[3];
uniform vec3 uLightIrradiance[3];
out vec3 vWorld;
out vec2 vUv;
flat out vec3 vNormal;      // facing the camera
flat out vec3 vDotNL;       // the cosine of each light's angle to the normal
flat out vec3 vIrradiance;  // the ambient light plus each light's irradiance on the face
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vec3 n = normalize(aNormal);
  if (dot(n, uCameraPosition - aPosition) < 0.0) n = -n;
  vNormal = n;
  vec3 irradiance = uAmbient;
  for (int i = 0; i < 3; ++i) {
    float dotNL = clamp(dot(n, uLightDirection[i]), 0.0, 1.0);
    vDotNL[i] = dotNL;
    irradiance += uLightIrradiance[i] * dotNL;
  }
  vIrradiance = irradiance;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Metallic–roughness: Lambert diffuse plus GGX specular with Smith visibility and Schlick
// Fresnel for the three directional lights; the ambient light adds diffuse only. The diffuse
// light of the face comes from the vertices; only the specular depends on the pixel.
inline constexpr const char* kSurfaceFragment = R"(
const float PI = 3.141592653589793;
in vec3 vWorld;
in vec2 vUv;
flat in vec3 vNormal;
flat in vec3 vDotNL;
flat in vec3 vIrradiance;
uniform vec3 uCameraPosition;
uniform vec3 uBaseColor;
uniform float uOpacity;
uniform float uRoughness;
uniform float uMetalness;
uniform bool uTextured;
uniform sampler2D uMap;
uniform vec3 uLightDirection[3];
uniform vec3 uLightIrradiance[3];
out vec4 fragColor;

float distributionGgx(float alpha, float dotNH) {
  float a2 = alpha * alpha;
  float d = dotNH * dotNH * (a2 - 1.0) + 1.0;
  return a2 / (PI * d * d);
}
float visibilitySmith(float alpha, float dotNL, float dotNV) {
  float a2 = alpha * alpha;
  float gv = dotNL * sqrt(a2 + (1.0 - a2) * dotNV * dotNV);
  float gl = dotNV * sqrt(a2 + (1.0 - a2) * dotNL * dotNL);
  return 0.5 / max(gv + gl, 1e-6);
}
// The fifth power by multiplying: pow() costs a logarithm and an exponential per pixel.
vec3 fresnelSchlick(vec3 f0, float dotVH) {
  float m = 1.0 - dotVH;
  float m2 = m * m;
  return f0 + (1.0 - f0) * (m2 * m2 * m);
}

void main() {
  vec3 toCamera = normalize(uCameraPosition - vWorld);
  vec3 n = vNormal;
  vec4 albedo = vec4(uBaseColor, uOpacity);
  if (uTextured) albedo *= texture(uMap, vUv);
  vec3 diffuseColor = albedo.rgb * (1.0 - uMetalness);
  vec3 f0 = mix(vec3(0.04), albedo.rgb, uMetalness);
  // A perfectly smooth surface would make the highlight a singular point.
  float alpha = max(uRoughness, 0.0525);
  alpha *= alpha;
  float dotNV = clamp(dot(n, toCamera), 1e-4, 1.0);

  vec3 color = vIrradiance * diffuseColor / PI;
  for (int i = 0; i < 3; ++i) {
    float dotNL = vDotNL[i];
    if (dotNL <= 0.0) continue;
    vec3 l = uLightDirection[i];
    vec3 h = normalize(l + toCamera);
    float dotNH = clamp(dot(n, h), 0.0, 1.0);
    float dotVH = clamp(dot(toCamera, h), 0.0, 1.0);
    vec3 specular = fresnelSchlick(f0, dotVH) * visibilitySmith(alpha, dotNL, dotNV) *
                    distributionGgx(alpha, dotNH);
    color += uLightIrradiance[i] * dotNL * specular;
  }
  fragColor = vec4(linearToSrgb(color), albedo.a);
}
)";

inline constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";

// Line colours are written as given: an sRGB colour decoded and re-encoded is itself.
inline constexpr const char* kLineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Lines wider than one pixel as screen-space quads: each instance is one segment, each of
// its four vertices one corner of the quad around it.
inline constexpr const char* kWideLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aStart;
layout(location = 1) in vec3 aEnd;
uniform mat4 uViewProjection;
uniform vec2 uViewportSize;
uniform float uWidth;
void main() {
  vec4 a = uViewProjection * vec4(aStart, 1.0);
  vec4 b = uViewProjection * vec4(aEnd, 1.0);
  // Cut the part of the segment behind the camera so the division below stays meaningful.
  const float nearW = 1e-3;
  if (a.w < nearW) a = mix(a, b, (nearW - a.w) / (b.w - a.w));
  if (b.w < nearW) b = mix(b, a, (nearW - b.w) / (a.w - b.w));
  vec2 sa = a.xy / a.w * uViewportSize * 0.5;
  vec2 sb = b.xy / b.w * uViewportSize * 0.5;
  vec2 along = sb - sa;
  along = length(along) > 1e-6 ? normalize(along) : vec2(1.0, 0.0);
  vec2 across = vec2(-along.y, along.x);
  bool atEnd = gl_VertexID >= 2;
  float side = (gl_VertexID & 1) == 1 ? 1.0 : -1.0;  // strip order: a-, a+, b-, b+
  // Square caps: the quad reaches half a width past each end so corners close.
  vec2 offset = (across * side + along * (atEnd ? 1.0 : -1.0)) * uWidth * 0.5;
  vec4 p = atEnd ? b : a;
  p.xy += offset / (uViewportSize * 0.5) * p.w;
  gl_Position = p;
}
)";

// Full-screen triangle for the sky: each pixel looks up the panorama in its view direction.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Equirectangular lookup with the +y axis as the pole: +y reads the image's top row,
// −y its bottom row, and every horizontal-in-xz direction the middle row.
inline constexpr const char* kSkyFragment = R"(
const float PI = 3.141592653589793;
in vec2 vNdc;
uniform mat4 uInverseRotationProjection;
uniform sampler2D uSky;
out vec4 fragColor;
void main() {
  vec4 far = uInverseRotationProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w);
  vec2 uv = vec2(atan(dir.z, dir.x) / (2.0 * PI) + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / PI + 0.5);
  // Level 0: the seam of atan would otherwise pick the smallest mip level along a line.
  vec3 color = textureLod(uSky, uv, 0.0).rgb;
  fragColor = vec4(linearToSrgb(color), 1.0);
}
)";

}  // namespace tindrel::gl::shaders
