// Game kit: CPlane, a plane from the calling thread's current plane factory.
#include "kit/draw/plane.h"

#include "kit/base/kit_exceptions.h"
#include "kit/draw/plane_factory.h"

namespace {

CFastPlane* MakePlane() {
  CPlaneFactory* factory = GetCurrentPlaneFactory();
  if (factory == nullptr) throw CRuntimeException("CPlane::CreateInstanceでfactoryがNULL");
  return factory->CreatePlane();
}

}  // namespace

CPlane::CPlane() : CRefPtr<CFastPlane>(MakePlane()) {}
