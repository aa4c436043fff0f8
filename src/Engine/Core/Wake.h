#pragma once
// When an idle window may sleep. The frame loop lets a window whose frames
// have stopped changing wait on its event queue instead of running frames;
// input wakes it at once. Whatever will change at a known moment without input
// (a countdown's next second, a timer, a retry) asks for a frame by then, in
// real seconds from now. Requests hold for the frame that made them: ask again
// each frame while the moment is still ahead.
namespace Engine::Wake {

void FrameIn(double seconds);

namespace Loop {
// The earliest request since the last Begin(); a very large number when none.
double Next();
// A frame begins: the requests of the last one are forgotten.
void Begin();
}  // namespace Loop

}  // namespace Engine::Wake
