#pragma once
// The hurricane tie at a rafter over a west or east bearing wall, where gable and gambrel roofs
// rest their rafters.
#include "engine/triangle_buffer.h"

namespace tindrel::engine {

// A tie at the rafter with low face y and width rafterWidth, over a wall whose framing's outer
// face is at x = framingFace and whose top is at wallTop; `inward` is +1 over the west wall and
// -1 over the east wall.
void addSideWallHurricaneTie(TriangleBuffer& ties, double y, double rafterWidth, double framingFace,
                             double inward, double wallTop);

}  // namespace tindrel::engine
