#pragma once
// Checks a minisign signature of a downloaded file against the release public key.
#include <string>
#include <string_view>

namespace tindrel::shell {

struct SignatureCheck {
  bool valid = false;
  std::string reason;  // why the file was refused; empty when valid
};

// `publicKey`: the Base64 of the two-line public-key file, the two-line text itself, or its
// key line alone. `signature`: the four-line signature file, as text or Base64 of that text.
// Valid only when the algorithm is known, the key ids match, the file signature verifies
// (over the BLAKE2b-512 hash of the file for "ED", over the file itself for legacy "Ed") and
// the global signature verifies over the file signature and the trusted comment.
SignatureCheck checkMinisignSignature(std::string_view file, std::string_view signature,
                                      std::string_view publicKey);

}  // namespace tindrel::shell
