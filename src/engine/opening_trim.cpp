// Casings around every door and window, and the trim frames on the outer faces of the door
// leaves. Both lie on the wall's outer face.
#include "engine/build_context.h"
#include "engine/door_layout.h"
#include "engine/opening_parts.h"
#include "engine/wall_planes.h"

namespace tindrel::engine {

namespace {

AcrossSpan trimPlane(const BuildContext& ctx, const WallPlanes& planes) {
  return planes.across(-ctx.dims.trim_t, 0);
}

// Four boards around the opening; a door gets one below its threshold too.
void addOpeningTrim(BuildContext& ctx, Wall wall, const WallOpening& o, bool gable) {
  const WallPlanes planes(wall, ctx.in.width, ctx.in.depth);
  const AcrossSpan plane = trimPlane(ctx, planes);
  const double tw = ctx.dims.trim_w, tt = ctx.dims.trim_t;
  const PartName part = openingTrimPart(gable);
  TriangleBuffer& trim = ctx.buffer(part);
  planes.box(trim, o.s - tw, o.s, plane, o.zBot - tw, o.zTop + tw);
  ctx.memberList.add(part, tt, tw, o.zTop - o.zBot + 2 * tw);
  planes.box(trim, o.e, o.e + tw, plane, o.zBot - tw, o.zTop + tw);
  ctx.memberList.add(part, tt, tw, o.zTop - o.zBot + 2 * tw);
  planes.box(trim, o.s, o.e, plane, o.zTop, o.zTop + tw);
  ctx.memberList.add(part, tt, tw, o.e - o.s);
  planes.box(trim, o.s, o.e, plane, o.zBot - tw, o.zBot);
  ctx.memberList.add(part, tt, tw, o.e - o.s);
}

void addDoorPanelTrim(BuildContext& ctx, const PlacedDoor& door) {
  const WallPlanes planes(door.wall, ctx.in.width, ctx.in.depth);
  const AcrossSpan plane = trimPlane(ctx, planes);
  const double tw = ctx.dims.trim_w;
  const PartName part = doorParts(door.entry.gable).panelTrim;
  const double tt = ctx.dims.trim_t;
  TriangleBuffer& trim = ctx.buffer(part);
  const int n = leafCount(door.entry);
  const double W = door.entry.width / 12;
  // The panel frames keep one clearance between each other, not the leaves' wider gap.
  const double pw = (W - kLeafClearance * (n + 1)) / n;
  const LeafHeights h = leafHeights(door);
  for (int k = 0; k < n; ++k) {
    const double pa = door.opening.s + kLeafClearance + k * (pw + kLeafClearance);
    const double pb = pa + pw;
    planes.box(trim, pa, pa + tw, plane, h.zb, h.zt);
    ctx.memberList.add(part, tt, tw, h.zt - h.zb);
    planes.box(trim, pb - tw, pb, plane, h.zb, h.zt);
    ctx.memberList.add(part, tt, tw, h.zt - h.zb);
    planes.box(trim, pa + tw, pb - tw, plane, h.zt - tw, h.zt);
    ctx.memberList.add(part, tt, tw, pw - 2 * tw);
    planes.box(trim, pa + tw, pb - tw, plane, h.zb, h.zb + tw);
    ctx.memberList.add(part, tt, tw, pw - 2 * tw);
    planes.box(trim, pa + tw, pb - tw, plane, h.mid - tw / 2, h.mid + tw / 2);
    ctx.memberList.add(part, tt, tw, pw - 2 * tw);
  }
}

}  // namespace

void buildOpeningTrim(BuildContext& ctx) {
  for (const PlacedDoor& door : ctx.openings.doors) {
    addOpeningTrim(ctx, door.wall, door.opening, door.entry.gable);
  }
  for (const PlacedWindow& window : ctx.openings.windows) {
    addOpeningTrim(ctx, window.wall, window.opening, window.entry.gable);
  }
}

void buildDoorPanelTrim(BuildContext& ctx) {
  for (const PlacedDoor& door : ctx.openings.doors) addDoorPanelTrim(ctx, door);
}

}  // namespace tindrel::engine
