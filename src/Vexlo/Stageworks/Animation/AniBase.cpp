/*
 * Samples up to four curves against one clock, timeNow, and hands the results to virtual hooks.
 * Awake() stores the rest position, the rest size and the end time that Update() relies on, so
 * curves changed in code afterwards need RefreshTimeEnd(). Update() ends a one-shot run through
 * Stop(), which restores the rest pose before telling listeners.
 */
#include "Vexlo/Stageworks/Animation/AniBase.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Vexlo {
namespace {
// Per axis: the rest value when frozen, else rest + v.
Engine::Vector3 Apply(Engine::Vector3 rest, const FreezeVector3& freeze, float v) {
  return {freeze.x ? rest.x : rest.x + v, freeze.y ? rest.y : rest.y + v, freeze.z ? rest.z : rest.z + v};
}
}  // namespace

void AniBase::Awake() {
  // Runs first so that a subclass can find its component before the hooks below read the rest
  // pose.
  OnAwake();
  const Engine::Vector3 pos = GetPosOriginal();
  posOriginal_x = pos.x, posOriginal_y = pos.y, posOriginal_z = pos.z;
  const Engine::Vector3 size = GetSizeOriginal();
  sizeOriginal_x = size.x, sizeOriginal_y = size.y, sizeOriginal_z = size.z;
  RefreshTimeEnd();
}

void AniBase::RefreshTimeEnd() {
  timeEnd = 0;
  for (const Engine::AnimationCurve* curve : {&movePosCurve, &sizeZoomCurve, &rotateCurve, &colorAlphaCurve})
    if (!curve->Empty()) timeEnd = std::max(timeEnd, curve->EndTime());
}

void AniBase::Update() {
  if (!bRun || timeEnd == 0) return;
  timeNow += Engine::Time::DeltaTime();
  if (!movePosCurve.Empty())
    SetLocalPosition(Apply({posOriginal_x, posOriginal_y, posOriginal_z}, constraints.freezePosition,
                           movePosCurve.Evaluate(timeNow)));
  if (!sizeZoomCurve.Empty()) {
    size_ = sizeZoomCurve.Evaluate(timeNow);
    SetSize(Apply({sizeOriginal_x, sizeOriginal_y, sizeOriginal_z}, constraints.freezeSizeZoom, size_));
    UpdateSizeChild(size_);
  }
  if (!rotateCurve.Empty())
    SetRotate(Apply({rotationOriginal_x, rotationOriginal_y, rotationOriginal_z}, constraints.freezeRotate,
                    rotateCurve.Evaluate(timeNow)));
  if (!colorAlphaCurve.Empty()) {
    alpha_ = colorAlphaCurve.Evaluate(timeNow);
    UpdateAlphaChild(alpha_);
  }
  // The comparison is strict: with a last key at 1.0, a frame landing exactly on 1.0 still shows
  // that key, and the next one stops.
  if (!bLoop && timeNow > timeEnd) Stop();
}

void AniBase::SetRotate(Engine::Vector3 vecRotation) { transform().SetLocalEulerAngles(vecRotation * 360.0f); }

void AniBase::Reset() {
  timeNow = 0;
  if (!movePosCurve.Empty()) SetLocalPosition({posOriginal_x, posOriginal_y, posOriginal_z});
  if (!sizeZoomCurve.Empty()) SetSize({sizeOriginal_x, sizeOriginal_y, sizeOriginal_z});
  if (!rotateCurve.Empty()) SetRotate({rotationOriginal_x, rotationOriginal_y, rotationOriginal_z});
  ResetChild();
}

void AniBase::Stop() {
  Reset();
  OnStop();
  // Cleared before the event is raised, so a listener that calls Play() or Replay() leaves the
  // animation running.
  bRun = false;
  endAniEvent.Raise(&gameObject());
}

void AniBase::Replay() {
  Reset();
  Play();
}

}  // namespace Vexlo
