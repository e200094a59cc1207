#include "model/recent_files.h"

#include <algorithm>

#include "model/record.h"

namespace tindrel::model {

std::vector<std::string> recentFiles(const KeyValueStore& store) {
  std::vector<std::string> paths;
  const Json list = Json::parse(store.get(kRecentFilesKey).value_or("[]"), nullptr, false);
  if (!list.is_array()) return paths;
  for (const Json& entry : list) {
    if (entry.is_string() && paths.size() < kMostRecentFiles) {
      paths.push_back(entry.get<std::string>());
    }
  }
  return paths;
}

bool rememberRecentFile(KeyValueStore& store, const std::string& path) {
  std::vector<std::string> paths = recentFiles(store);
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  if (paths.size() > kMostRecentFiles) paths.resize(kMostRecentFiles);
  return store.set(kRecentFilesKey, Json(paths).dump());
}

}  // namespace tindrel::model
