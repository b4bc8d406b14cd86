// Test support: the page-peel scene on a real frame under the scripted platform: a scripted mouse
// read through the frame's Mouse, and a record of ClientToScreen and ClipCursor.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "scene_fixture.h"
#include "support/scripted_app_fixture.h"

inline bool operator==(const KitRect& a, const KitRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const KitRect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// A frame with its application and window, its display's back plane and the fixture's clock.
struct CScriptedWorld {
  CScriptedWorld() { app.Platform.SetClientOrigin(kClientOrigin); }
  CMekuriFrame* Frame() { return &app.Frame(); }
  CRefPtr<CFastPlane> BackPlane() { return app.BackPlaneTarget(); }

  static constexpr KitPoint kClientOrigin{1000, 600};
  CScriptedAppFixture app;
  CFakeClock& clock = app.Clock;
};

class SceneDragFixture : public SceneFixtureOn<CScriptedWorld> {
 protected:
  // Pointer and button, in client pixels; they reach the mouse at the next update's pump.
  void MoveTo(int32_t x, int32_t y) { world.app.Platform.MovePointer(x, y); }
  void Press() { world.app.Platform.PressLeft(); }
  void Release() { world.app.Platform.ReleaseLeft(); }

  // One frame's update pass, and one with its draw pass, as the main loop runs them.
  void Update() {
    world.app.PumpMessages();
    scene->Advance(&back);
  }
  void UpdateAndPaint() {
    Update();
    PaintScene();
  }

  // Every ClipCursor since the last ClearRecords: a box in screen pixels, or nullopt for a free.
  std::vector<std::optional<KitRect>> ClipRecords() const {
    std::vector<std::optional<KitRect>> records;
    for (const auto& box : world.app.Platform.CursorBoxes)
      records.push_back(box.freed ? std::nullopt : std::optional<KitRect>(box.screenBox));
    return records;
  }
  int ClientToScreenCalls() const { return world.app.Platform.ClientOriginQueries; }
  void ClearRecords() {
    world.app.Platform.CursorBoxes.clear();
    world.app.Platform.ClientOriginQueries = 0;
  }

  // A box given in client pixels, in screen pixels.
  static KitRect ScreenRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const KitPoint o = CScriptedWorld::kClientOrigin;
    return {left + o.x, top + o.y, right + o.x, bottom + o.y};
  }
};
