#pragma once
// The update manifest on the release host and what it tells this installation.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tindrel::shell {

// Handed to the designer when a newer release exists.
struct UpdateDescriptor {
  bool available = true;
  std::string currentVersion;
  std::string version;
  std::string date;        // the manifest's `pub_date`
  std::string body;        // the release notes
  nlohmann::json rawJson;  // this platform's entry as received
  std::string url;         // the download, from the entry
  std::string signature;   // its minisign signature, from the entry
};

struct ManifestReading {
  std::optional<UpdateDescriptor> update;  // none when no newer release exists
  std::string error;                       // set when the manifest cannot be used
};

// Reads a manifest {version, notes, pub_date, platforms: {target: {url, signature}}}. A
// version that is not newer than `currentVersion` yields no update; otherwise the entry of
// `target` must be there with its url and signature.
ManifestReading readUpdateManifest(std::string_view text, std::string_view target,
                                   std::string_view currentVersion);

}  // namespace tindrel::shell
