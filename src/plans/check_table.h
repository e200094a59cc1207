#pragma once
// The structure check as the roof framing sheet shows it: the member table under the plan and
// the loads assumed in the notes beside it, closing with the line that the check helps choose
// sizes and is not an engineer's design.
#include <QPainter>
#include <QRectF>
#include <vector>

#include "plans/plan_notes.h"
#include "structure/structure_check.h"

namespace tindrel::plans {

// The groups the table shows, in the check's order: all of them, or when there are more than
// fit the budget those that use most of their allowed span.
struct CheckTableRows {
  std::vector<const structure::MemberCheck*> shown;
  int left = 0;         // groups not shown
  int leftFailing = 0;  // of those, how many fail
};
CheckTableRows rowsOnSheet(const structure::StructureCheck& check, int maxRows);

// The table's height in points when drawn `width` points wide.
double checkTableHeight(const structure::StructureCheck& check, double width);
// Draws the table at the top of `box`: a heading, the column headings, a row per group shown
// (a failing one in bold on red), a line for the groups left out, and the groups' notes.
void drawCheckTable(QPainter& painter, const QRectF& box, const structure::StructureCheck& check);

// The loads and limits the check assumed, a line each, the last one the disclaimer in bold.
void writeAssumedLoads(NotesColumn& notes, const structure::StructureCheck& check);

// Whether the point (feet, the engine's coordinates) lies in a group that fails.
bool inFailingGroup(const structure::StructureCheck& check, engine::PartName part, double x,
                    double y, double z);

}  // namespace tindrel::plans
