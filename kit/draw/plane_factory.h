// Game kit: the plane factory, and the calling thread's current one. The display object installs
// its factory for its thread; tests install one of their own to draw without a display.
#pragma once

class CFastPlane;

class CPlaneFactory {
 public:
  virtual ~CPlaneFactory() = default;
  // A new plane without image, owned by the caller.
  virtual CFastPlane* CreatePlane();
};

// The calling thread's current factory, or nullptr.
CPlaneFactory* GetCurrentPlaneFactory();
// Sets the calling thread's current factory (nullptr: none).
void SetCurrentPlaneFactory(CPlaneFactory* factory);

// Installs a factory for the calling thread while it lives, and restores the previous one.
class CPlaneFactoryScope {
 public:
  explicit CPlaneFactoryScope(CPlaneFactory* factory);
  ~CPlaneFactoryScope();
  CPlaneFactoryScope(const CPlaneFactoryScope&) = delete;
  CPlaneFactoryScope& operator=(const CPlaneFactoryScope&) = delete;

 private:
  CPlaneFactory* previous_;
};
