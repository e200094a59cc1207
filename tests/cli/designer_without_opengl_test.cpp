// The designer on a machine where no OpenGL context can be had: the window still opens, the
// view says why it shows no shed, and the program keeps running.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(DesignerWithoutOpenGl, OpensSaysWhyAndKeepsRunning) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (xvfb-run)";
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / "tindrel-designer-without-opengl";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  // No EGL vendor library: making the view's context fails as on a machine without Mesa.
  const std::string command = "HOME=" + home.string() +
                              " __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json timeout 10 " +
                              TINDREL_EXECUTABLE + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
  const int status = pclose(pipe);
  std::filesystem::remove_all(home);

  EXPECT_NE(output.find("The 3D view cannot be drawn: headless OpenGL: no EGL display"),
            std::string::npos)
      << output;
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 124) << "still running when stopped after 10 s\n" << output;
}

}  // namespace
