#pragma once
// Actual lumber and material sizes in feet, and the rules that pick a size.
#include <string_view>

namespace tindrel::engine {

inline constexpr double inches(double in) {
  return in / 12.0;
}

// LUMBER_DIMS: actual sizes, inches / 12.
namespace lumber {
inline constexpr double board2in = inches(1.5);     // "1.5"
inline constexpr double board4in = inches(3.5);     // "3.5"
inline constexpr double board6in = inches(5.5);     // "5.5"
inline constexpr double board8in = inches(7.25);    // "7.25"
inline constexpr double board10in = inches(9.25);   // "9.25"
inline constexpr double board12in = inches(11.25);  // "11.25"
}  // namespace lumber

struct DimSet {
  double plate = inches(1.5);
  double stud_w = inches(1.5);
  double stud_d = inches(3.5);
  double sheathing = inches(7.0 / 16.0);
  double siding = inches(0.75);
  double subfloor = inches(0.75);
  double joist_w = inches(1.5);
  double skid_w = inches(5.5);
  double skid_h = inches(3.5);
  double rafter_w = inches(1.5);
  double fascia_h = inches(7.25);
  double fascia_t = inches(0.75);
  double trim_w = inches(3.5);
  double trim_t = inches(0.75);
  double shingle = inches(0.375);
};

// The sizes as catalogued; roof sheathing always uses LUMBER_DIMS.sheathing.
inline constexpr DimSet LUMBER_DIMS{};

// T1-11 panels are siding and sheathing in one, so the wall gets no separate sheathing.
DimSet dimSetFor(bool sidingIsT111);

double floorJoistDepth(double spanFeet);
double headerDepth(double openingWidthFeet);
double rafterDepthForShed(double depthFeet);
double rafterDepthForSize(std::string_view rafterSize);

// The nominal size ("2x6" … "2x12") of a floor joist of the given actual depth.
std::string_view floorJoistSize(double joistDepth);

}  // namespace tindrel::engine
