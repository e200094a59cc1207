#pragma once
// Textures drawn on other threads are not urgent: the picture shows plain colours until they
// arrive. Their threads run at a lower priority, so that on a machine with few cores they
// take the time the window and the renderer leave over instead of slowing the first picture
// and the frames while something moves.
namespace tindrel::scene {

// Lowers the priority of the calling thread (only that thread), where the system allows it.
void lowerThisThreadsPriority();

}  // namespace tindrel::scene
