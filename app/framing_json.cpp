#include "framing_json.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string>

#include "model/record.h"

namespace tindrel::app {

namespace {

void writeFloat(std::string& out, float v) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

void writeNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";  // JSON has no infinities; the engine keeps coordinates finite anyway
    return;
  }
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

void writeString(std::string& out, const std::string& s) { out += model::Json(s).dump(); }

void writePartMap(std::string& out, const engine::PartMap& map) {
  out += '{';
  bool firstPart = true;
  for (const auto& entry : map.entries) {
    if (!firstPart) out += ',';
    firstPart = false;
    out += "\n    ";
    writeString(out, std::string(engine::partNameText(entry.name)));
    out += ": [";
    bool first = true;
    for (const float v : *entry.triangles) {
      if (!first) out += ',';
      first = false;
      writeFloat(out, v);
    }
    out += ']';
  }
  out += map.entries.empty() ? "}" : "\n  }";
}

void writeMembers(std::string& out, const std::vector<engine::MemberEntry>& members) {
  out += '[';
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    out += i == 0 ? "\n    " : ",\n    ";
    out += "{\"type\": ";
    writeString(out, m.type);
    out += ", \"size\": ";
    writeString(out, m.size);
    out += ", \"length\": ";
    writeNumber(out, m.length);
    out += ", \"count\": " + std::to_string(m.count) + "}";
  }
  out += members.empty() ? "]" : "\n  ]";
}

void writeSelectionMeta(std::string& out, const engine::SelectionMeta& meta) {
  out += "{\n    \"walls\": {";
  for (std::size_t i = 0; i < meta.walls.size(); ++i) {
    const auto& w = meta.walls[i];
    out += i == 0 ? "\n      " : ",\n      ";
    writeString(out, w.name);
    out += ": {\"";
    out += w.axis;
    out += "\": ";
    writeNumber(out, w.position);
    out += ", \"axis\": \"";
    out += w.axis;
    out += "\", \"length\": ";
    writeNumber(out, w.length);
    out += ", \"height\": ";
    writeNumber(out, w.height);
    out += '}';
  }
  out += "\n    },\n    \"openings\": [";
  for (std::size_t i = 0; i < meta.openings.size(); ++i) {
    const auto& o = meta.openings[i];
    out += i == 0 ? "\n      " : ",\n      ";
    out += "{\"type\": ";
    writeString(out, o.type);
    out += ", \"wall\": ";
    writeString(out, o.wall);
    out += ", \"index\": " + std::to_string(o.index);
    for (const auto& [key, value] :
         {std::pair{"s", o.s}, {"e", o.e}, {"zBot", o.zBot}, {"zTop", o.zTop}}) {
      out += ", \"";
      out += key;
      out += "\": ";
      writeNumber(out, value);
    }
    out += '}';
  }
  out += meta.openings.empty() ? "]" : "\n    ]";
  out += ",\n    \"wallT\": ";
  writeNumber(out, meta.wallT);
  out += ",\n    \"zFloor\": ";
  writeNumber(out, meta.zFloor);
  out += ",\n    \"sidBot\": ";
  writeNumber(out, meta.sidBot);
  out += "\n  }";
}

}  // namespace

void writeFramingJson(std::ostream& stream, const engine::FramingResult& result) {
  std::string out;
  out.reserve(1 << 20);
  out += "{\n  \"zFloor\": ";
  writeNumber(out, result.zFloor);
  out += ",\n  \"zEave\": ";
  writeNumber(out, result.zEave);
  out += ",\n  \"zRidge\": ";
  writeNumber(out, result.zRidge);
  out += ",\n  \"members\": ";
  writeMembers(out, result.members);
  out += ",\n  \"envelope\": ";
  writePartMap(out, result.envelope);
  out += ",\n  \"framing\": ";
  writePartMap(out, result.framing);
  out += ",\n  \"selectionMeta\": ";
  writeSelectionMeta(out, result.selectionMeta);
  out += "\n}\n";
  stream << out;
}

}  // namespace tindrel::app
