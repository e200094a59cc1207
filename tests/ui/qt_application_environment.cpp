// One QApplication for the whole test_ui program. It is made before the first test and
// destroyed after the last one, while main() still runs: destroying it later, among the
// program's static objects, crashes inside Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Without a display the platform plugin would abort the program; the tests then fail
    // one by one with a message instead (see DesignerWindowTest).
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (hasDisplay && QCoreApplication::instance() == nullptr) {
      application_.emplace(argc_, argv_);
    }
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "test_ui";
  char* argv_[2] = {name_, nullptr};
  std::optional<QApplication> application_;
};

// GoogleTest takes ownership of registered environments.
[[maybe_unused]] ::testing::Environment* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
