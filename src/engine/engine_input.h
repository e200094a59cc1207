#pragma once
// The engine's typed view of a design record, with every fallback written here once.
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace tindrel::engine {

enum class Wall : unsigned char { south, north, west, east };
inline constexpr Wall kWallOrder[4] = {Wall::south, Wall::north, Wall::west, Wall::east};
const char* wallName(Wall wall);
std::optional<Wall> wallFromName(const std::string& name);

// Values beyond these bounds cannot describe a shed and would make the build run away
// (or overflow a float); the engine reads them as absent.
inline constexpr double kMaxUsableLength = 1000.0;   // feet
inline constexpr double kMaxUsableInches = 12000.0;  // door and window sizes and sill heights
inline constexpr double kMaxUsablePitch = 1000.0;    // inches of rise per 12
inline constexpr double kMaxUsablePercent = 100000.0;
inline constexpr double kMaxGridCount = 100.0;
// The layouts advance by the stud and rafter spacings: one below an inch frames nothing a
// builder could make, and a tiny one rounds to 0 ft, which no layout can step by.
inline constexpr double kMinUsableSpacing = 1.0;  // inches
// No layout loop places more members than this, whatever the spacing.
inline constexpr int kMaxLayoutSteps = 4000;

struct DoorEntry {
  std::string wallText;  // after its fallback, for the selection geometry
  double width = 36;     // inches
  double height = 72;    // inches
  double centerPct = 50;
  bool isDouble = false;
  bool swingRight = false;
  bool gable = false;
  std::optional<double> sillHeight;  // inches
};

struct WindowEntry {
  std::string wallText;
  double width = 18;
  double height = 22;
  double sillHeight = 48;
  double centerPct = 50;
  bool gable = false;
  bool operable = true;
  double gridCols = 1;
  double gridRows = 1;
};

struct EngineInput {
  double width = 10;
  double depth = 12;
  double wallHeight = 8;
  double roofPitch = 5;
  double overhangEave = 1;
  double overhangRake = 0.5;
  std::string roofType = "gable";
  double studSpacing = 16.0 / 12;    // feet
  double rafterSpacing = 16.0 / 12;  // feet
  std::string rafterSize = "2x6";
  double gussetThickness = 0.5 / 12;  // feet
  double ridgePosition = 0.5;         // clamped to 0.1 … 0.9
  double maxPlateLength = 0;          // feet; 0 means no limit
  bool sidingIsT111 = false;
  bool trim = true;
  std::vector<DoorEntry> doors;      // DOORS order
  std::vector<WindowEntry> windows;  // WINDOWS order
};

EngineInput readEngineInput(const model::ShedConfig& record);

// One line per value the engine will not use because it is outside the usable bounds above.
std::vector<std::string> describeUnusableValues(const model::ShedConfig& record);

}  // namespace tindrel::engine
