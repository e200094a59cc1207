#pragma once
// Binary glTF 2.0 (.glb): a model of named meshes, each with one material, packed into one
// file. Plain data in, bytes out; the caller has already put the geometry in metres with +Y up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tindrel::gltf {

struct GltfMaterial {
  std::string name;
  std::array<float, 4> baseColor{1, 1, 1, 1};  // linear RGB and alpha
  float metallic = 0;
  float roughness = 1;
  int texture = -1;    // index into GltfModel::pngImages, or none
  bool blend = false;  // alpha blending, for glass
};

struct GltfMesh {
  std::string name;
  std::vector<std::string> layers;  // written to the node's extras
  std::vector<float> positions;     // 3 per vertex, counter-clockwise triangles facing out
  std::vector<float> normals;       // 3 per vertex, unit length
  std::vector<float> uvs;           // 2 per vertex, or empty
  int material = 0;
};

struct GltfModel {
  std::string generator;
  std::vector<GltfMesh> meshes;  // one node each, in order
  std::vector<GltfMaterial> materials;
  std::vector<std::vector<std::uint8_t>> pngImages;  // embedded, repeat-wrapped textures
};

std::vector<std::uint8_t> writeGlb(const GltfModel& model);

}  // namespace tindrel::gltf
