// Corner boards: trim over the four outside corners, from the siding's bottom to the eave.
#include "engine/build_context.h"
#include "engine/primitives.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

namespace {

// On the gable ends the boards' tops follow the roof's slopes over the west and east walls.
void addGableEndBoards(BuildContext& ctx, TriangleBuffer& trim, double slopeW, double slopeE) {
  const double W = ctx.in.width, D = ctx.in.depth, tt = ctx.dims.trim_t, tw = ctx.dims.trim_w;
  const double bot = ctx.skin.sidBot, eave = ctx.lv.eave;
  for (const double y0 : {-tt, D}) {
    const double y1 = y0 + tt;
    addSlopedBoxX(trim, -tt, tw, y0, y1, bot, eave - slopeW * tt, bot, eave + slopeW * tw);
    ctx.memberList.addRakedTop(PartName::trim, tt, tw + tt, bot, eave - slopeW * tt,
                               eave + slopeW * tw, tw + tt);
    addSlopedBoxX(trim, W - tw, W + tt, y0, y1, bot, eave + slopeE * tw, bot, eave - slopeE * tt);
    ctx.memberList.addRakedTop(PartName::trim, tt, tw + tt, bot, eave + slopeE * tw,
                               eave - slopeE * tt, tw + tt);
  }
}

void addSquareEndBoards(BuildContext& ctx, TriangleBuffer& trim) {
  const double W = ctx.in.width, D = ctx.in.depth, tt = ctx.dims.trim_t, tw = ctx.dims.trim_w;
  const double bot = ctx.skin.sidBot, eave = ctx.lv.eave;
  for (const double y0 : {-tt, D}) {
    addBox(trim, -tt, y0, bot, tw, y0 + tt, eave);
    ctx.memberList.add(PartName::trim, tt, tw + tt, eave - bot);
    addBox(trim, W - tw, y0, bot, W + tt, y0 + tt, eave);
    ctx.memberList.add(PartName::trim, tt, tw + tt, eave - bot);
  }
}

}  // namespace

void buildCornerBoards(BuildContext& ctx) {
  const double W = ctx.in.width, D = ctx.in.depth, tt = ctx.dims.trim_t, tw = ctx.dims.trim_w;
  const double bot = ctx.skin.sidBot, eave = ctx.lv.eave;
  TriangleBuffer& trim = ctx.buffer(PartName::trim);
  // The west and east faces first; the south and north boards lap over their edges.
  addBox(trim, -tt, 0, bot, 0, tw, eave);
  addBox(trim, W, 0, bot, W + tt, tw, eave);
  addBox(trim, -tt, D - tw, bot, 0, D, eave);
  addBox(trim, W, D - tw, bot, W + tt, D, eave);
  for (int board = 0; board < 4; ++board) ctx.memberList.add(PartName::trim, tt, tw, eave - bot);
  if (ctx.in.roofType == "gable") {
    const GableRoof roof = gableRoofOf(ctx);
    addGableEndBoards(ctx, trim, roof.slopeW, roof.slopeE);
  } else if (ctx.in.roofType == "gambrel") {
    // The corners stand under the lower slopes.
    const double lower = ctx.in.gambrel.lowerPitch / 12;
    addGableEndBoards(ctx, trim, lower, lower);
  } else {
    addSquareEndBoards(ctx, trim);
  }
}

}  // namespace tindrel::engine
