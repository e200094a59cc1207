#pragma once
// Plans written to a temporary PDF in this process and read back page by page with poppler's
// pdftotext, the text of each page laid out as printed, with ligatures spelt out and runs of
// white space (line breaks of wrapped notes included) read as one space.
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cli/run_command.h"
#include "engine/framing.h"
#include "plans/plans_document.h"

namespace tindrel::plans_test {

// Text on the pages needs Qt's font database; the application lives as long as the process.
inline void ensureGuiApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_plans";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// One space for every run of white space; ligatures DejaVu draws as one glyph spelt out.
inline std::string plainText(std::string text) {
  for (const auto& [ligature, letters] : std::vector<std::pair<std::string, std::string>>{
           {"ﬀ", "ff"}, {"ﬁ", "fi"}, {"ﬂ", "fl"}, {"ﬃ", "ffi"}, {"ﬄ", "ffl"}}) {
    for (std::size_t at = text.find(ligature); at != std::string::npos;
         at = text.find(ligature, at)) {
      text.replace(at, ligature.size(), letters);
    }
  }
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

class PlansPdf {
  // Tests run side by side in several processes: each writes its own file.
  static std::filesystem::path uniquePath(const std::string& name) {
    static int written = 0;
    return std::filesystem::temp_directory_path() / ("tindrel-test-" + std::to_string(getpid()) +
                                                     "-" + std::to_string(++written) + "-" + name);
  }

 public:
  PlansPdf(const model::ShedConfig& record, const plans::PlansOptions& options = {},
           const std::string& name = "plans.pdf")
      : path_(uniquePath(name)) {
    ensureGuiApplication();
    std::filesystem::remove(path_);
    written_ = plans::writePlans(record, engine::buildFraming(record), options,
                                 QString::fromStdString(path_.string()), error_);
    if (!written_) return;
    const std::string info = cli_test::runShell("pdfinfo " + path_.string()).output;
    std::smatch m;
    if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) pages_ = std::stoi(m[1]);
  }
  ~PlansPdf() { std::filesystem::remove(path_); }
  PlansPdf(const PlansPdf&) = delete;
  PlansPdf& operator=(const PlansPdf&) = delete;

  bool written() const { return written_; }
  const std::string& error() const { return error_; }
  int pages() const { return pages_; }

  // The page's text in reading order, as one line: a wrapped note reads whole.
  std::string page(int number) const { return plainText(pdftotext(number, "")); }
  // The page's text as laid out, as one line: a table's row stays on its line.
  std::string layout(int number) const { return plainText(pdftotext(number, "-layout ")); }
  // The page's lines as laid out.
  std::vector<std::string> lines(int number) const {
    const std::string text = pdftotext(number, "-layout ");
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      out.push_back(plainText(text.substr(start, end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }
  // The laid-out line that holds `what`, or an empty one.
  std::string lineWith(int number, const std::string& what) const {
    for (const std::string& line : lines(number)) {
      if (line.find(what) != std::string::npos) return line;
    }
    return {};
  }
  // The first page whose text holds `title`, or 0.
  int pageTitled(const std::string& title) const {
    for (int n = 1; n <= pages_; ++n) {
      if (page(n).find(title) != std::string::npos) return n;
    }
    return 0;
  }

 private:
  std::string pdftotext(int number, const std::string& options) const {
    const std::string n = std::to_string(number);
    return cli_test::runShell("pdftotext " + options + "-f " + n + " -l " + n + " " +
                              path_.string() + " -")
        .output;
  }

  std::filesystem::path path_;
  bool written_ = false;
  std::string error_;
  int pages_ = 0;
};

}  // namespace tindrel::plans_test
