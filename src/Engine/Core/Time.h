#pragma once
// The frame clock: what the frame loop tells the components about time.
//
// Every frame the loop reports the real seconds since the previous frame; they
// are capped at MaximumDeltaTime (a long stall does not fast-forward the
// game, and this cap bounds the fixed-step catch-up too), then multiplied by
// the time scale. Fixed steps follow scaled time: each FixedDeltaTime of it
// owes one step. While a fixed step runs, DeltaTime() is the fixed step.
namespace Engine::Time {

float DeltaTime();             // scaled seconds of this frame (of this fixed step)
float UnscaledDeltaTime();     // the capped real seconds of this frame
double ElapsedTime();          // scaled seconds since the clock started
double UnscaledElapsedTime();  // real seconds since the clock started (capped per frame)
float TimeScale();
void SetTimeScale(float scale);  // 0 stops game time; negative values are refused
float FixedDeltaTime();          // 0.02 unless set
void SetFixedDeltaTime(float seconds);
float MaximumDeltaTime();  // 1/3 s unless set
void SetMaximumDeltaTime(float seconds);
int FrameCount();  // frames begun so far; 1 during the first frame
bool InFixedStep();

// Starts the clock again (frame 0, time 0, scale 1); a new frame loop does it.
void Reset();

// Driven by the frame loop only.
namespace Loop {
// Begins a frame of `realSeconds`; returns the number of fixed steps it owes.
int BeginFrame(double realSeconds);
void BeginFixedStep();
void EndFixedStep();
}  // namespace Loop

}  // namespace Engine::Time
