// Game kit: CFastDraw, the display object of an application thread: the display size, the back
// plane on which every frame is drawn, its presentation in the window, and the plane factory that
// makes every plane of that thread.
//
// Built on the application thread after the window exists: it takes its initial size from the
// window's settings, becomes a hook of its window, and installs its plane factory as the thread's
// current one until it is destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/app/window_hook.h"
#include "kit/base/kit_geometry.h"
#include "kit/draw/damage_region.h"
#include "kit/draw/fast_plane.h"
#include "kit/draw/frame_recorder.h"
#include "kit/draw/plane_factory.h"

class CWindow;

class CFastDraw : private CWindowHook {
 public:
  CFastDraw();
  ~CFastDraw() override;
  CFastDraw(const CFastDraw&) = delete;
  CFastDraw& operator=(const CFastDraw&) = delete;

  // Sets the display up, always in a window (`fullScreen` and `colourDepth` are not used). A
  // width or height of 0 keeps the current one; a negative one counts as 0. With both positive
  // the back plane is a black plane of that size, else there is none. When the size differs from
  // the window's client size, the window gets that client size, its outer top-left corner goes
  // to the centre rule's point and it is shown. Always 0.
  int ApplyDisplaySettings(bool fullScreen, int32_t width, int32_t height, int32_t colourDepth);

  // The back plane; it holds no image while the display has no size. When the window lends its
  // own pixel buffer (IPlatformBackend::LendWindowPixels), the back plane is that buffer, so the
  // frame is drawn where it is shown; otherwise a plane of the display's own.
  CFastPlane* GetBackPlane() { return &backPlane_; }

  // Copies `part` of the back plane (nullptr: all of it) to the same place in the client area
  // (a lent buffer needs no copy: it is only shown; when the window's size has changed it is
  // lent anew, black, and that frame is not shown).
  // Nothing without a back plane, with the window hidden or minimised. The first present after
  // the application has been activated only pumps the thread's messages once more and shows
  // nothing (there are no surfaces to lose here). `drawLayers`: the display's overlay layers,
  // of which this kit has none. Always 0.
  //
  // The back plane remembers what was drawn onto it (CFrameRecorder): the present draws only
  // what differs from the frame before and sends only that, and a frame that changed nothing
  // costs nothing. Whatever lost the window's pixels (uncovered, restored, activated, resized,
  // the buffer renewed) has the next present draw and send everything.
  int PresentBackPlane(const KitRect* part, bool drawLayers);

  CPlaneFactory* GetPlaneFactory() { return &factory_; }

 private:
  intptr_t HookMessage(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  static bool SameSize(const CFastPlane& plane, KitSize size);
  // The window has lost what it showed: everything is drawn and shown anew.
  void ShowAllAnew();

  CWindow* window_ = nullptr;
  KitSize size_;
  CPlaneFactory factory_;
  CFastPlane backPlane_;
  CFrameRecorder recorder_{*backPlane_.SurfaceOf()};  // goes before the back plane
  CPlaneFactoryScope factoryScope_;
  bool activationPending_ = false;
  bool minimised_ = false;
  bool lent_ = false;  // the back plane views the window's pixel buffer
  CDamageRegion changed_;   // this frame's
  CDamageRegion unshown_;   // where the window may not show the back plane yet
  std::vector<KitRect> shown_;
};
