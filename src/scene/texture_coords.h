#pragma once
// Texture coordinates for the textured part groups, two per vertex, computed triangle by
// triangle from world positions (feet) so that a texture keeps its real-world scale.
#include <span>
#include <vector>

namespace tindrel::scene {

struct TileSize {
  double width;   // feet covered by one repeat of the texture along u
  double height;  // along v
};

// Lumber: v runs along the triangle's longest edge (the grain), u across it in the
// triangle's plane.
std::vector<float> grainTextureCoords(std::span<const float> positions, TileSize tile);
// The same into `uvs`, replacing its contents; its capacity is reused.
void grainTextureCoords(std::span<const float> positions, TileSize tile, std::vector<float>& uvs);

// How a face that points mostly up or down is mapped: shingle courses run along y, while
// the siding keeps x as its horizontal axis.
enum class FlatFaceMapping { siding, shingles };

// Siding and shingles: each triangle is projected onto the world plane it faces most, with
// world z as the vertical axis on walls.
std::vector<float> dominantAxisTextureCoords(std::span<const float> positions, TileSize tile,
                                             FlatFaceMapping flat);
void dominantAxisTextureCoords(std::span<const float> positions, TileSize tile,
                               FlatFaceMapping flat, std::vector<float>& uvs);

}  // namespace tindrel::scene
