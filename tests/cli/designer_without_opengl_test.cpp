// The designer on a machine where no OpenGL context can be had: the window still opens, the
// view says why it shows no shed, and the program keeps running.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/run_command.h"

namespace {

TEST(DesignerWithoutOpenGl, OpensSaysWhyAndKeepsRunning) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (xvfb-run)";
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / "tindrel-designer-without-opengl";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  // No EGL vendor library: making the view's context fails as on a machine without Mesa.
  const auto [status, output] = tindrel::cli_test::runShell(
      "HOME=" + home.string() + " __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json timeout 10 " +
      TINDREL_EXECUTABLE + " 2>&1");
  std::filesystem::remove_all(home);

  EXPECT_NE(output.find("The 3D view cannot be drawn: headless OpenGL: no EGL display"),
            std::string::npos)
      << output;
  EXPECT_EQ(status, 124) << "still running when stopped after 10 s\n" << output;
}

}  // namespace
