#include "shell/minisign.h"

#include <gtest/gtest.h>

#include "minisign_tool.h"

namespace tindrel::shell {
namespace {

using testing::MinisignKey;

std::string text(const QByteArray& bytes) {
  return bytes.toStdString();
}

// Replaces line `index` (0-based) of a signature file.
QByteArray withLine(const QByteArray& signature, int index, const QByteArray& line) {
  QList<QByteArray> lines = signature.split('\n');
  lines[index] = line;
  return lines.join('\n');
}

class MinisignSignature : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    release = new MinisignKey("release");
    stranger = new MinisignKey("stranger");
  }
  static void TearDownTestSuite() {
    delete release;
    delete stranger;
  }

  static inline MinisignKey* release = nullptr;
  static inline MinisignKey* stranger = nullptr;
  const QByteArray file = QByteArray("#!/bin/sh\necho tindrel 1.0.5\n").repeated(300);
};

TEST_F(MinisignSignature, AcceptsSignaturesOfTheReleaseKey) {
  const std::string key = release->pubkey().toStdString();
  ASSERT_EQ(key.size(), 152u);
  const QByteArray prehashed = release->sign(file);
  const QByteArray legacy = release->sign(file, "tindrel release", true);
  for (const auto& signature : {prehashed, legacy, prehashed.toBase64()}) {
    const auto check = checkMinisignSignature(text(file), text(signature), key);
    EXPECT_TRUE(check.valid) << check.reason;
  }
  // The untrusted comment is outside every signature, so changing it changes nothing.
  const auto relabelled = withLine(prehashed, 0, "untrusted comment: edited by a mirror");
  EXPECT_TRUE(checkMinisignSignature(text(file), text(relabelled), key).valid);
}

TEST_F(MinisignSignature, RejectsEveryForgery) {
  const std::string key = release->pubkey().toStdString();
  const QByteArray signature = release->sign(file);
  const QByteArray legacy = release->sign(file, "tindrel release", true);
  QByteArray tampered = file;
  tampered[100] = tampered[100] ^ 1;
  const QList<QByteArray> lines = signature.split('\n');
  QByteArray flipped = QByteArray::fromBase64(lines[1]);
  flipped[20] = flipped[20] ^ 0x40;

  struct Case {
    const char* what;
    QByteArray file;
    QByteArray signature;
  };
  const Case cases[] = {
      {"tampered file", tampered, signature},
      {"tampered file, legacy signature", tampered, legacy},
      {"another key", file, stranger->sign(file)},
      {"truncated", file, signature.left(signature.size() / 2)},
      {"garbled Base64", file, withLine(signature, 1, lines[1].left(40) + "!!" + lines[1].mid(42))},
      {"flipped signature bit", file, withLine(signature, 1, flipped.toBase64())},
      {"altered trusted comment", file, withLine(signature, 2, "trusted comment: tindrel 9.9.9")},
      {"altered global signature", file,
       withLine(signature, 3, lines[3].left(10) + "AAAA" + lines[3].mid(14))},
      {"empty", file, {}},
      {"not a signature", file, "RWQ= hello"},
  };
  for (const auto& c : cases) {
    const auto check = checkMinisignSignature(text(c.file), text(c.signature), key);
    EXPECT_FALSE(check.valid) << c.what;
    EXPECT_FALSE(check.reason.empty()) << c.what;
  }
  EXPECT_FALSE(checkMinisignSignature(text(file), text(signature), "not a key").valid);
}

}  // namespace
}  // namespace tindrel::shell
