#include "ui/view/latest_value_dispatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

namespace tindrel::ui {
namespace {

TEST(LatestValueDispatcher, BuildsOnlyTheLatestValueOncePerTurnOfTheLoop) {
  ASSERT_NE(QCoreApplication::instance(), nullptr) << "run under xvfb-run";
  std::vector<double> built;
  LatestValueDispatcher dispatcher([&](double v) { built.push_back(v); });

  for (double v = 4; v <= 24; ++v) dispatcher.post(v);  // a fast drag
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(dispatcher.hasPending());
  QCoreApplication::processEvents();
  EXPECT_EQ(built, std::vector<double>{24});
  QCoreApplication::processEvents();
  EXPECT_EQ(built.size(), 1u);  // nothing left queued

  dispatcher.post(7);
  dispatcher.flush();  // on demand, not twice
  QCoreApplication::processEvents();
  EXPECT_EQ(built, (std::vector<double>{24, 7}));

  auto doomed = std::make_unique<LatestValueDispatcher>([&](double v) { built.push_back(v); });
  doomed->post(99);
  doomed.reset();  // its pending call goes with it
  QCoreApplication::processEvents();
  EXPECT_EQ(built.size(), 2u);
}

}  // namespace
}  // namespace tindrel::ui
