// Game kit: CPlane, the handle of a plane made by the calling thread's current plane factory.
// Built on a thread without one, it raises CRuntimeException.
#pragma once

#include "kit/base/ref_ptr.h"
#include "kit/draw/fast_plane.h"

class CPlane : public CRefPtr<CFastPlane> {
 public:
  // A new plane without image from the current plane factory.
  CPlane();
};
