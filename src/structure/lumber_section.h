#pragma once
// Nominal 2x sizes and the rectangular sections they make, in inches.
#include <optional>
#include <string>
#include <string_view>

namespace tindrel::structure {

// A 2x board by its nominal width: 4 for a 2x4 … 12 for a 2x12.
struct LumberSize {
  int nominalWidth = 6;
};

// "2x4", "2x6", "2x8", "2x10" or "2x12"; anything else is nothing.
std::optional<LumberSize> parseLumberSize(std::string_view text);
std::string lumberSizeName(LumberSize size);

// The dressed thickness and width of a 2x board: 1 1/2 in by 3 1/2 … 11 1/4 in.
double actualThickness();
double actualWidth(LumberSize size);

// A solid rectangle, or plies side by side counted as one (their thicknesses added).
struct Section {
  double thickness;  // across the load, inches
  double depth;      // along the load, inches

  double area() const { return thickness * depth; }
  double sectionModulus() const { return thickness * depth * depth / 6; }
  double momentOfInertia() const { return thickness * depth * depth * depth / 12; }
};

Section sectionOf(LumberSize size, int plies = 1);

}  // namespace tindrel::structure
