// Game kit: CPlane, a plane from the calling thread's current plane factory.
#include "kit/plane.h"

#include "kit/kit_exceptions.h"
#include "kit/plane_factory.h"

namespace {

CFastPlane* MakePlane() {
  CPlaneFactory* factory = GetCurrentPlaneFactory();
  if (factory == nullptr) throw CRuntimeException("CPlane::CreateInstanceでfactoryがNULL");
  return factory->CreatePlane();
}

}  // namespace

CPlane::CPlane() : CRefPtr<CFastPlane>(MakePlane()) {}
