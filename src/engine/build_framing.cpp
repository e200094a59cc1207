#include "engine/build_context.h"
#include "engine/complexity_budget.h"
#include "engine/framing.h"
#include "engine/member_list.h"

namespace tindrel::engine {

BuildContext makeBuildContext(const model::ShedConfig& record) {
  BuildContext ctx;
  ctx.in = readEngineInput(record);
  ctx.dims = dimSetFor(ctx.in.sidingIsT111);
  ctx.lv = computeLevels(ctx.in, ctx.dims);
  ctx.skin = computeWallSkin(ctx.in, ctx.dims, ctx.lv);
  ctx.openings = layOutOpenings(ctx.in, ctx.lv);
  return ctx;
}

namespace {

// A build bigger than this gives its room back instead of keeping it for the next one.
constexpr std::size_t kMaxKeptFloats = 4'000'000;  // 16 MB

// The buffers of the builds on one thread. Each build empties them and writes into the room the
// last one left, so the rebuilds of a slider drag write into memory they already have; every
// part is copied out at its exact size. Nothing in them outlasts a build but that room.
PartBuffers& threadBuffers() {
  thread_local PartBuffers buffers;
  return buffers;
}

void buildStages(BuildContext& ctx) {
  buildFloorSystem(ctx);
  buildWalls(ctx);
  buildDoorLeaves(ctx);
  buildWindows(ctx);
  if (ctx.in.trim) {
    buildOpeningTrim(ctx);
    buildDoorPanelTrim(ctx);
  }
  if (ctx.in.roofType == "gable") {
    buildGableRoofFraming(ctx);
    buildGableRoofCovering(ctx);
  } else if (ctx.in.roofType == "shed") {
    buildShedRoofFraming(ctx);
    buildShedRoofCovering(ctx);
  } else if (ctx.in.roofType == "gambrel") {
    buildGambrelRoofFraming(ctx);
    buildGambrelRoofCovering(ctx);
  }
  if (ctx.in.trim) buildCornerBoards(ctx);
}

SelectionMeta selectionMetaOf(const BuildContext& ctx) {
  SelectionMeta meta;
  const double height = ctx.lv.eave - ctx.skin.sidBot;
  meta.walls = {{
      {"south", 'y', 0, ctx.in.width, height},
      {"north", 'y', ctx.in.depth, ctx.in.width, height},
      {"west", 'x', 0, ctx.in.depth, height},
      {"east", 'x', ctx.in.width, ctx.in.depth, height},
  }};
  for (const PlacedDoor& d : ctx.openings.doors) {
    const WallOpening& o = d.opening;
    meta.openings.push_back({"door", wallName(d.wall), d.index, o.s, o.e, o.zBot, o.zTop});
  }
  for (const PlacedWindow& w : ctx.openings.windows) {
    const WallOpening& o = w.opening;
    meta.openings.push_back({"window", wallName(w.wall), w.index, o.s, o.e, o.zBot, o.zTop});
  }
  meta.wallT = ctx.skin.wallT;
  meta.zFloor = ctx.lv.floor;
  meta.sidBot = ctx.skin.sidBot;
  return meta;
}

}  // namespace

FramingResult buildFraming(const model::ShedConfig& record, BuildScope scope) {
  BuildContext ctx = makeBuildContext(record);
  FramingResult result;
  if (auto refusal = complexityRefusal(ctx)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  PartBuffers& buffers = threadBuffers();
  std::size_t allowance = kMaxFloatsPerBuild;
  for (TriangleBuffer& buffer : buffers) {
    buffer.reuse();
    buffer.shareAllowance(&allowance);
  }
  ctx.buffers = &buffers;
  if (scope == BuildScope::cutList) {
    // Sheet goods are measured from their few panels; every other part keeps nothing.
    for (const PartNameInfo& info : partNameTable()) {
      if (!isSheetPart(info.name)) ctx.buffer(info.name).keepNothing();
    }
  }
  buildStages(ctx);

  std::size_t room = 0;
  for (const PartNameInfo& info : partNameTable()) {
    TriangleBuffer& buffer = ctx.buffer(info.name);
    room += buffer.room();
    if (buffer.total() == 0) continue;
    auto merged = std::make_shared<const std::vector<float>>(buffer.copy());
    if (info.map != PartMapKind::framing) result.envelope.entries.push_back({info.name, merged});
    if (info.map != PartMapKind::envelope) result.framing.entries.push_back({info.name, merged});
  }
  for (TriangleBuffer& buffer : buffers) {
    buffer.reuse();
    if (room > kMaxKeptFloats) buffer = TriangleBuffer();
  }
  ctx.buffers = nullptr;
  result.members = std::move(ctx.members);
  result.memberList = std::move(ctx.memberList);
  result.memberList.sheets = sheetAreas(result.envelope, result.framing);
  if (scope == BuildScope::cutList) {
    result.envelope.entries.clear();
    result.framing.entries.clear();
  }
  result.zRidge = ctx.lv.ridge;
  result.zEave = ctx.lv.eave;
  result.zFloor = ctx.lv.floor;
  result.selectionMeta = selectionMetaOf(ctx);
  result.roofProfile = roofProfileOf(ctx);
  if (ctx.in.roofType == "gambrel") result.zKnee = ctx.lv.knee;
  return result;
}

}  // namespace tindrel::engine
