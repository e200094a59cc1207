// `tindrel render` run as a user runs it: the program, its exit status, its message and the
// picture it writes.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/run_command.h"

namespace {

using tindrel::cli_test::Result;
using tindrel::cli_test::runTindrel;

class RenderCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    out_ =
        std::filesystem::temp_directory_path() / (std::string("tindrel-") + test->name() + ".png");
    std::filesystem::remove(out_);
  }
  void TearDown() override { std::filesystem::remove(out_); }

  std::filesystem::path out_;
};

TEST_F(RenderCommand, WritesAPictureOfTheRequestedSizeFromExactlyTheGivenCamera) {
  // From 50 ft up looking due north along the horizon: the shed is below the view, so the
  // middle of the picture is the sky's top colour. A camera re-aimed at the model would
  // look down at the shed instead.
  const Result result =
      runTindrel("render --cam 0,0,50,0,100,50 --size 300x200 -o " + out_.string());
  ASSERT_EQ(result.status, 0) << result.output;
  const QImage picture(QString::fromStdString(out_.string()));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(300, 200));
  const QColor centre = picture.pixelColor(150, 100);
  const QColor sky("#3a72a8");
  EXPECT_LE(std::abs(centre.red() - sky.red()) + std::abs(centre.green() - sky.green()) +
                std::abs(centre.blue() - sky.blue()),
            9)
      << centre.name().toStdString();
}

TEST_F(RenderCommand, WithoutACameraTheModelFillsTheMiddle) {
  const Result result = runTindrel("render --size 300x200 -o " + out_.string());
  ASSERT_EQ(result.status, 0) << result.output;
  const QImage picture(QString::fromStdString(out_.string()));
  ASSERT_FALSE(picture.isNull());
  const QColor centre = picture.pixelColor(150, 100);
  EXPECT_LE(centre.blue(), centre.red()) << "sky at the centre: " << centre.name().toStdString();
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The camera sees sky, grass and siding, so each generated texture shows in the bytes.
TEST_F(RenderCommand, TheSameSeedGivesTheSamePictureAndAnotherSeedAnother) {
  const std::string common = "render --cam 14,-12,4,0,0,3 --size 200x150 --seed ";
  std::string pictures[3];
  int i = 0;
  for (const char* seed : {"7", "7", "8"}) {
    const Result result = runTindrel(common + seed + " -o " + out_.string());
    ASSERT_EQ(result.status, 0) << result.output;
    pictures[i++] = fileBytes(out_);
    ASSERT_FALSE(pictures[i - 1].empty());
  }
  EXPECT_EQ(pictures[0], pictures[1]);
  EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(RenderCommand, AnUnknownLayerIsAUsageErrorNamingIt) {
  const Result result = runTindrel("render --hide siding,gutters -o " + out_.string());
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.output.find("gutters"), std::string::npos) << result.output;
  EXPECT_FALSE(std::filesystem::exists(out_));
}

TEST_F(RenderCommand, AnUnwritableOutputFailsWithOneLineNamingTheFile) {
  const std::string path = "/nonexistent-folder/picture.png";
  const Result result = runTindrel("render --size 40x30 -o " + path);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find(path), std::string::npos) << result.output;
  EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
}

}  // namespace
