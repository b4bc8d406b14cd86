// Game kit: the plane factory and the calling thread's current one.
#include "kit/draw/plane_factory.h"

#include "kit/draw/fast_plane.h"

namespace {

thread_local CPlaneFactory* t_currentFactory = nullptr;

}  // namespace

CFastPlane* CPlaneFactory::CreatePlane() { return new CFastPlane(); }

CPlaneFactory* GetCurrentPlaneFactory() { return t_currentFactory; }
void SetCurrentPlaneFactory(CPlaneFactory* factory) { t_currentFactory = factory; }

CPlaneFactoryScope::CPlaneFactoryScope(CPlaneFactory* factory)
    : previous_(GetCurrentPlaneFactory()) {
  SetCurrentPlaneFactory(factory);
}

CPlaneFactoryScope::~CPlaneFactoryScope() { SetCurrentPlaneFactory(previous_); }
