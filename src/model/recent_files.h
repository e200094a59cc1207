#pragma once
// The design files opened or saved most recently, newest first, kept in the profile store.
#include <cstddef>
#include <string>
#include <vector>

#include "model/key_value_store.h"

namespace tindrel::model {

inline constexpr const char* kRecentFilesKey = "_sf_recent_files";
inline constexpr std::size_t kMostRecentFiles = 8;

// An absent or unreadable list reads as empty; entries that are not text are skipped.
std::vector<std::string> recentFiles(const KeyValueStore& store);
// Puts `path` first (once), keeping at most kMostRecentFiles. False when the store refused.
bool rememberRecentFile(KeyValueStore& store, const std::string& path);

}  // namespace tindrel::model
