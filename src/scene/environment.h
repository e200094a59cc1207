#pragma once
// What surrounds the model: the lights, the sky panorama, the grass ground and the hidden
// grid. The renderer draws it around whatever model it is given.
#include <array>
#include <cstdint>

#include "scene/scene_object.h"
#include "scene/transform.h"

namespace tindrel::scene {

struct DirectionalLight {
  std::uint32_t color;  // sRGB
  double intensity;     // irradiance delivered to a surface facing the light
  Vec3 position;        // aimed at the origin
};

inline constexpr std::uint32_t kAmbientColor = 0xffffff;
inline constexpr double kAmbientIntensity = 1.0;
inline constexpr std::array<DirectionalLight, 3> kDirectionalLights = {{
    {0xffffff, 0.4, {30, -20, 40}},
    {0xffffff, 0.3, {-30, 20, 25}},
    {0xffffff, 0.3, {-20, -30, 30}},
}};

// The ground: 100 × 100 ft centred on the origin, just below z = 0 so the skids' undersides
// never fight with it; one grass tile per 25 ft.
inline constexpr double kGroundSize = 100;
inline constexpr double kGroundZ = -0.01;
inline constexpr double kGroundRepeat = 4;
inline constexpr float kGroundRoughness = 0.9f;

// The grid: 1-ft cells over the ground's area, created hidden.
inline constexpr double kGridSize = 100;
inline constexpr int kGridDivisions = 100;
inline constexpr double kGridZ = -0.005;
inline constexpr std::uint32_t kGridCentreColor = 0x444444;
inline constexpr std::uint32_t kGridLineColor = 0x333333;

struct SceneEnvironment {
  TexturePtr sky;     // equirectangular, +y pole at the image's top row
  TexturePtr ground;  // the grass, repeat-wrapped
  bool gridVisible = false;
};

}  // namespace tindrel::scene
