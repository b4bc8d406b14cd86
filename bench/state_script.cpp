// Benchmarks: a pointer state as scripted input.
#include "bench/state_script.h"

#include "bench/bench_backend.h"

// Turns a pointer path into at most one backend call per pass, chosen by comparing the new step
// with the last one. The path is kept by reference and must outlive the script.
CStateScript::CStateScript(const CPointerPath& path, uint64_t firstPass)
    : path_(path), firstPass_(firstPass) {}

void CStateScript::Step(CBenchBackend& backend, uint64_t pass) {
  PointerStep next = path_.At(pass >= firstPass_ ? pass - firstPass_ : 0);
  if (pass < firstPass_) next.held = false;
  const bool moved = !started_ || next.at.x != now_.at.x || next.at.y != now_.at.y;
  // A press or release carries the new position, so a move in the same pass needs no call of its
  // own.
  if (started_ && next.held && !now_.held) {
    backend.PressLeft(next.at.x, next.at.y);
  } else if (started_ && !next.held && now_.held) {
    backend.ReleaseLeft(next.at.x, next.at.y);
  } else if (moved) {
    backend.MovePointer(next.at.x, next.at.y, next.held);
  }
  started_ = true;
  now_ = next;
}
