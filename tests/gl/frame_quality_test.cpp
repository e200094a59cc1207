// The rule that picks each frame's quality from motion and measured frame times.
#include "gl/frame_quality.h"

#include <gtest/gtest.h>

namespace tindrel::gl {
namespace {

constexpr double kSlowFullFrameMs = 220;  // 1400 × 900 with multisampling on software GL

TEST(AdaptiveQuality, MovingOnASlowMachineIsCheapAndSettledIsFull) {
  AdaptiveQuality rule;
  rule.recordFrame(FrameQuality::full(), kSlowFullFrameMs);
  const FrameQuality moving = rule.next(true);
  EXPECT_FALSE(moving.multisample);
  EXPECT_FALSE(moving.anisotropic);
  EXPECT_EQ(moving.resolutionScale, 1) << "the resolution drops only after slow cheap frames";
  EXPECT_TRUE(rule.next(false).isFull());
}

TEST(AdaptiveQuality, AFastMachineAlwaysGetsTheFullFrame) {
  AdaptiveQuality rule;
  rule.recordFrame(FrameQuality::full(), 6);
  EXPECT_TRUE(rule.next(true).isFull());
  EXPECT_TRUE(rule.next(false).isFull());
}

TEST(AdaptiveQuality, SlowCheapFramesLowerTheResolutionAndQuickOnesRaiseItAgain) {
  AdaptiveQuality rule;
  rule.recordFrame(FrameQuality::full(), kSlowFullFrameMs);
  for (int i = 0; i < 10; ++i) rule.recordFrame(rule.next(true), 90);
  EXPECT_EQ(rule.next(true).resolutionScale, AdaptiveQuality::kLowestScale);
  EXPECT_TRUE(rule.next(false).isFull()) << "the settled frame is full at any scale";
  for (int i = 0; i < 10; ++i) rule.recordFrame(rule.next(true), 5);
  EXPECT_EQ(rule.next(true).resolutionScale, 1);
  // A frame inside the budget but not far inside keeps the size it has.
  AdaptiveQuality steady;
  steady.recordFrame(FrameQuality::full(), kSlowFullFrameMs);
  steady.recordFrame(steady.next(true), 90);
  const double scale = steady.next(true).resolutionScale;
  steady.recordFrame(steady.next(true), 30);
  EXPECT_EQ(steady.next(true).resolutionScale, scale);
}

TEST(AdaptiveQuality, MovingBeforeAnyFullFrameIsTimedIsCheap) {
  AdaptiveQuality rule;
  EXPECT_FALSE(rule.next(true).isFull());
  EXPECT_TRUE(rule.next(false).isFull());
}

// The window's first picture is cheap and small; the size of the frames after it steps from
// the size it was drawn at, down when it was slow and up when it was quick.
TEST(AdaptiveQuality, TheFirstFrameIsSmallAndTheNextStepFromItsSize) {
  const FrameQuality first = AdaptiveQuality::first();
  EXPECT_FALSE(first.multisample);
  EXPECT_FALSE(first.anisotropic);
  EXPECT_FALSE(first.uploadTextures);
  EXPECT_EQ(first.resolutionScale, AdaptiveQuality::kFirstFrameScale);

  AdaptiveQuality slow;
  slow.recordFrame(first, 90);
  EXPECT_EQ(slow.next(true).resolutionScale, AdaptiveQuality::kLowestScale);
  AdaptiveQuality quick;
  quick.recordFrame(first, 4);
  EXPECT_DOUBLE_EQ(quick.next(true).resolutionScale,
                   AdaptiveQuality::kFirstFrameScale / AdaptiveQuality::kScaleStep);
  EXPECT_TRUE(quick.next(false).isFull());
}

}  // namespace
}  // namespace tindrel::gl
