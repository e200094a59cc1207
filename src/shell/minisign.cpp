#include "shell/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tindrel::shell {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kKeyIdBytes = 8;

using Bytes = std::vector<unsigned char>;

std::string_view trimmed(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<Bytes> fromBase64(std::string_view text) {
  text = trimmed(text);
  Bytes out(text.size() * 3 / 4 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(length);
  return out;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    const auto at = text.find('\n');
    auto line = text.substr(0, at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    result.push_back(line);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return result;
}

// A value given either as text starting with the untrusted comment or as Base64 of that text.
std::string textForm(std::string_view value) {
  value = trimmed(value);
  if (value.substr(0, kUntrustedPrefix.size()) == kUntrustedPrefix) return std::string(value);
  if (const auto decoded = fromBase64(value)) {
    const std::string text(decoded->begin(), decoded->end());
    if (text.substr(0, kUntrustedPrefix.size()) == kUntrustedPrefix) return text;
  }
  return std::string(value);
}

struct PublicKey {
  std::array<unsigned char, kKeyIdBytes> keyId{};
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
};

std::optional<PublicKey> parsePublicKey(std::string_view value) {
  const std::string text = textForm(value);
  const auto keyLines = lines(text);
  std::string_view keyLine = text;
  if (!keyLines.empty() && keyLines[0].substr(0, kUntrustedPrefix.size()) == kUntrustedPrefix) {
    if (keyLines.size() < 2) return std::nullopt;
    keyLine = keyLines[1];
  }
  const auto bytes = fromBase64(keyLine);
  if (!bytes || bytes->size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES ||
      (*bytes)[0] != 'E' || (*bytes)[1] != 'd')
    return std::nullopt;
  PublicKey key;
  std::copy_n(bytes->begin() + 2, kKeyIdBytes, key.keyId.begin());
  std::copy_n(bytes->begin() + 2 + kKeyIdBytes, key.key.size(), key.key.begin());
  return key;
}

struct Signature {
  bool prehashed = false;
  std::array<unsigned char, kKeyIdBytes> keyId{};
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  std::string trustedComment;
  std::array<unsigned char, crypto_sign_BYTES> globalSignature{};
};

std::optional<Signature> parseSignature(std::string_view value, std::string& reason) {
  const std::string text = textForm(value);
  const auto sigLines = lines(text);
  if (sigLines.size() < 4 || sigLines[0].substr(0, kUntrustedPrefix.size()) != kUntrustedPrefix ||
      sigLines[2].substr(0, kTrustedPrefix.size()) != kTrustedPrefix) {
    reason = "the signature is not a minisign signature";
    return std::nullopt;
  }
  const auto body = fromBase64(sigLines[1]);
  const auto global = fromBase64(sigLines[3]);
  if (!body || body->size() != 2 + kKeyIdBytes + crypto_sign_BYTES || !global ||
      global->size() != crypto_sign_BYTES) {
    reason = "the signature is damaged";
    return std::nullopt;
  }
  Signature signature;
  const std::string_view algorithm(reinterpret_cast<const char*>(body->data()), 2);
  if (algorithm != "ED" && algorithm != "Ed") {
    reason = "the signature uses an unknown algorithm";
    return std::nullopt;
  }
  signature.prehashed = algorithm == "ED";
  std::copy_n(body->begin() + 2, kKeyIdBytes, signature.keyId.begin());
  std::copy_n(body->begin() + 2 + kKeyIdBytes, crypto_sign_BYTES, signature.signature.begin());
  signature.trustedComment = std::string(sigLines[2].substr(kTrustedPrefix.size()));
  std::copy_n(global->begin(), crypto_sign_BYTES, signature.globalSignature.begin());
  return signature;
}

const unsigned char* bytesOf(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

SignatureCheck checkMinisignSignature(std::string_view file, std::string_view signatureText,
                                      std::string_view publicKeyText) {
  if (sodium_init() < 0) return {false, "the signature library could not start"};
  const auto publicKey = parsePublicKey(publicKeyText);
  if (!publicKey) return {false, "the release public key is not a minisign public key"};
  std::string reason;
  const auto signature = parseSignature(signatureText, reason);
  if (!signature) return {false, reason};
  if (signature->keyId != publicKey->keyId)
    return {false, "the signature was made with another key"};

  bool fileVerified = false;
  if (signature->prehashed) {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash(hash.data(), hash.size(), bytesOf(file), file.size(), nullptr, 0);
    fileVerified = crypto_sign_verify_detached(signature->signature.data(), hash.data(),
                                               hash.size(), publicKey->key.data()) == 0;
  } else {
    fileVerified = crypto_sign_verify_detached(signature->signature.data(), bytesOf(file),
                                               file.size(), publicKey->key.data()) == 0;
  }
  if (!fileVerified) return {false, "the signature does not match the file"};

  std::string signedComment(signature->signature.begin(), signature->signature.end());
  signedComment += signature->trustedComment;
  if (crypto_sign_verify_detached(signature->globalSignature.data(), bytesOf(signedComment),
                                  signedComment.size(), publicKey->key.data()) != 0)
    return {false, "the trusted comment does not match its signature"};
  return {true, {}};
}

}  // namespace tindrel::shell
