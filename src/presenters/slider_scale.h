#pragma once
// A value slider's positions: min, min + step, … up to max, as whole slider indices, so a
// drag or a key press can only land on a value the catalogue allows.

namespace tindrel::presenters {

struct SliderScale {
  double min = 0;
  double max = 0;
  double step = 1;
};

// The index of the last position. A max that is not a whole number of steps from min is
// out of reach (the last position is the step below it); an empty or inverted range has
// the one position min; a step that is not positive divides the range in 100.
int lastSliderIndex(const SliderScale& scale);
// The position nearest to the value, within the range.
int sliderIndexOf(const SliderScale& scale, double value);
// The value at a position, free of the binary fraction noise of min + index × step
// (0.1 + 3 × 0.05 is 0.25, not 0.25000000000000006).
double sliderValueAt(const SliderScale& scale, int index);
// Page Up and Page Down move a tenth of the range, at least one position.
int sliderPageStep(const SliderScale& scale);

}  // namespace tindrel::presenters
