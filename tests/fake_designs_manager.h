#pragma once
// A designs manager that records every call, for tests of the code that calls one.
#include <optional>
#include <string>
#include <vector>

#include "model/designs_manager.h"

namespace tindrel::testing {

class FakeDesignsManager : public model::DesignsManager {
 public:
  std::optional<std::string> active;
  std::vector<std::string> calls;  // "newDesign Potting shed", "switchDesign b", ...

  std::optional<std::string> activeDesignId() const override { return active; }
  bool markDirty() override { return record("markDirty"); }
  bool newDesign(const std::string& name) override { return record("newDesign " + name); }
  bool renameDesign(const std::string& id, const std::string& name) override {
    return record("renameDesign " + id + " " + name);
  }
  bool switchDesign(const std::string& id) override { return record("switchDesign " + id); }
  bool promptRenameDesign(const std::string& id) override {
    return record("promptRenameDesign " + id);
  }
  bool promptDeleteDesign(const std::string& id) override {
    return record("promptDeleteDesign " + id);
  }
  bool refreshDesignsList() override { return record("refreshDesignsList"); }

 private:
  bool record(std::string call) {
    calls.push_back(std::move(call));
    return true;
  }
};

// A manager that only knows which design is active and provides no operation.
class BareDesignsManager : public model::DesignsManager {
 public:
  std::optional<std::string> active;
  std::optional<std::string> activeDesignId() const override { return active; }
};

}  // namespace tindrel::testing
