#include "export/glb_writer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace tindrel::gltf {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint32_t kGlbMagic = 0x46546C67;   // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr int kFloat = 5126;
constexpr int kArrayBuffer = 34962;
constexpr int kRepeat = 10497;
constexpr int kLinear = 9729;
constexpr int kLinearMipmapLinear = 9987;

// Appends to the binary chunk, each view starting on a 4-byte boundary as accessors require.
class BinaryChunk {
 public:
  explicit BinaryChunk(Json& views) : views_(views) {}

  int addView(const void* data, std::size_t size, bool vertexData) {
    bytes_.resize((bytes_.size() + 3) & ~std::size_t{3}, 0);
    const std::size_t offset = bytes_.size();
    bytes_.resize(offset + size);
    if (size > 0) std::memcpy(bytes_.data() + offset, data, size);
    Json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}};
    if (vertexData) view["target"] = kArrayBuffer;
    views_.push_back(std::move(view));
    return static_cast<int>(views_.size()) - 1;
  }

  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  Json& views_;
  std::vector<std::uint8_t> bytes_;
};

// An accessor over `components` floats per element; positions carry their bounds.
int addFloatAccessor(BinaryChunk& bin, Json& accessors, const std::vector<float>& values,
                     int components, bool withBounds) {
  const int view = bin.addView(values.data(), values.size() * sizeof(float), true);
  static constexpr const char* kTypes[] = {"", "SCALAR", "VEC2", "VEC3", "VEC4"};
  Json accessor = {{"bufferView", view},
                   {"componentType", kFloat},
                   {"count", values.size() / components},
                   {"type", kTypes[components]}};
  if (withBounds) {
    std::vector<float> lo(components, std::numeric_limits<float>::infinity());
    std::vector<float> hi(components, -std::numeric_limits<float>::infinity());
    for (std::size_t i = 0; i < values.size(); ++i) {
      lo[i % components] = std::min(lo[i % components], values[i]);
      hi[i % components] = std::max(hi[i % components], values[i]);
    }
    accessor["min"] = lo;
    accessor["max"] = hi;
  }
  accessors.push_back(std::move(accessor));
  return static_cast<int>(accessors.size()) - 1;
}

Json materialJson(const GltfMaterial& m) {
  Json pbr = {{"baseColorFactor", m.baseColor},
              {"metallicFactor", m.metallic},
              {"roughnessFactor", m.roughness}};
  if (m.texture >= 0) pbr["baseColorTexture"] = {{"index", m.texture}};
  Json material = {{"name", m.name}, {"pbrMetallicRoughness", std::move(pbr)}};
  if (m.blend) {
    material["alphaMode"] = "BLEND";
    material["doubleSided"] = true;
  }
  return material;
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> writeGlb(const GltfModel& model) {
  Json views = Json::array(), accessors = Json::array(), meshes = Json::array();
  Json nodes = Json::array(), images = Json::array(), textures = Json::array();
  BinaryChunk bin(views);

  Json sceneNodes = Json::array();
  for (const GltfMesh& mesh : model.meshes) {
    if (mesh.positions.size() < 9) continue;  // an accessor may not be empty
    Json attributes = {{"POSITION", addFloatAccessor(bin, accessors, mesh.positions, 3, true)},
                       {"NORMAL", addFloatAccessor(bin, accessors, mesh.normals, 3, false)}};
    if (!mesh.uvs.empty()) {
      attributes["TEXCOORD_0"] = addFloatAccessor(bin, accessors, mesh.uvs, 2, false);
    }
    meshes.push_back({{"name", mesh.name},
                      {"primitives", Json::array({{{"attributes", std::move(attributes)},
                                                   {"material", mesh.material}}})}});
    nodes.push_back(
        {{"name", mesh.name},
         {"mesh", meshes.size() - 1},
         {"extras",
          {{"layer", mesh.layers.empty() ? "" : mesh.layers.front()}, {"layers", mesh.layers}}}});
    sceneNodes.push_back(nodes.size() - 1);
  }
  for (std::size_t i = 0; i < model.pngImages.size(); ++i) {
    const auto& png = model.pngImages[i];
    images.push_back(
        {{"bufferView", bin.addView(png.data(), png.size(), false)}, {"mimeType", "image/png"}});
    textures.push_back({{"sampler", 0}, {"source", i}});
  }

  Json materials = Json::array();
  for (const GltfMaterial& m : model.materials) materials.push_back(materialJson(m));

  Json root = {{"asset", {{"version", "2.0"}, {"generator", model.generator}}},
               {"scene", 0},
               {"scenes", Json::array({{{"nodes", sceneNodes}}})},
               {"nodes", nodes},
               {"meshes", meshes},
               {"materials", materials}};
  if (!textures.empty()) {
    root["samplers"] = Json::array({{{"magFilter", kLinear},
                                     {"minFilter", kLinearMipmapLinear},
                                     {"wrapS", kRepeat},
                                     {"wrapT", kRepeat}}});
    root["images"] = images;
    root["textures"] = textures;
  }
  std::vector<std::uint8_t>& binary = bin.bytes();
  binary.resize((binary.size() + 3) & ~std::size_t{3}, 0);
  root["buffers"] = Json::array({{{"byteLength", binary.size()}}});
  root["bufferViews"] = views;
  root["accessors"] = accessors;

  std::string text = root.dump();
  text.resize((text.size() + 3) & ~std::size_t{3}, ' ');

  std::vector<std::uint8_t> out;
  const std::size_t total = 12 + 8 + text.size() + 8 + binary.size();
  out.reserve(total);
  appendU32(out, kGlbMagic);
  appendU32(out, 2);
  appendU32(out, static_cast<std::uint32_t>(total));
  appendU32(out, static_cast<std::uint32_t>(text.size()));
  appendU32(out, kJsonChunk);
  out.insert(out.end(), text.begin(), text.end());
  appendU32(out, static_cast<std::uint32_t>(binary.size()));
  appendU32(out, kBinChunk);
  out.insert(out.end(), binary.begin(), binary.end());
  return out;
}

}  // namespace tindrel::gltf
