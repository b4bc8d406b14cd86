// Game kit: tests of CPlane and the per-thread plane factory, and of a plane's pixel store.
#include "kit/draw/plane.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>

#include "kit/base/kit_exceptions.h"
#include "kit/draw/plane_factory.h"
#include "support/pixel_picture.h"

namespace {

// Counts the planes made through it and leaves the making to the base class, so a test can tell
// which of several factories a CPlane took its object from.
class CountingFactory : public CPlaneFactory {
 public:
  CFastPlane* CreatePlane() override {
    ++made;
    return CPlaneFactory::CreatePlane();
  }
  int made = 0;
};

// What building a CPlane on this thread gives: "made" or the exception's text.
std::string TryToBuildPlane() {
  // The constructor and the image check both run inside the try. Only CRuntimeException becomes
  // text; another exception escapes and fails the calling test.
  try {
    CPlane plane;
    return plane->HasImage() ? "made with an image" : "made";
  } catch (const CRuntimeException& e) {
    return e.what();
  }
}

// Compared byte for byte with what(), so the encoding of this source has to match that of the
// kit's message.
const char kNoFactory[] = "CPlane::CreateInstanceでfactoryがNULL";

TEST(Plane, WithoutFactoryRaisesTheKitsRuntimeException) {
  // Holds only while no factory scope is alive on the test thread, so a scope leaked by an earlier
  // test would show here.
  ASSERT_EQ(GetCurrentPlaneFactory(), nullptr);
  EXPECT_EQ(TryToBuildPlane(), kNoFactory);
}

TEST(Plane, ComesFromTheCurrentFactoryWithoutImage) {
  CountingFactory factory;
  CPlaneFactoryScope scope(&factory);
  CPlane plane;
  EXPECT_EQ(factory.made, 1);
  EXPECT_TRUE(plane.IsOwner());
  EXPECT_EQ(plane.OwnerCount(), 1);
  EXPECT_FALSE(plane->HasImage());
  EXPECT_EQ(plane->GetWidth(), 0);
}

// The inner scope ends before the second plane is built, so each factory makes exactly one. Once
// the outer scope has ended too, the thread is back to having no factory.
TEST(Plane, FactoryScopesNestAndRestore) {
  CountingFactory outer, inner;
  {
    CPlaneFactoryScope outerScope(&outer);
    {
      CPlaneFactoryScope innerScope(&inner);
      CPlane plane;
    }
    CPlane plane;
    EXPECT_EQ(GetCurrentPlaneFactory(), &outer);
  }
  EXPECT_EQ(inner.made, 1);
  EXPECT_EQ(outer.made, 1);
  EXPECT_EQ(TryToBuildPlane(), kNoFactory);
}

TEST(Plane, FactoryBelongsToOneThread) {
  CPlaneFactory factory;
  CPlaneFactoryScope scope(&factory);
  std::string withoutOwnFactory, withOwnFactory;
  std::thread other([&] {
    withoutOwnFactory = TryToBuildPlane();
    CPlaneFactory itsFactory;
    CPlaneFactoryScope itsScope(&itsFactory);
    withOwnFactory = TryToBuildPlane();
  });
  // The lambda writes to this test's strings without a lock, so they may be read only after the
  // join.
  other.join();
  EXPECT_EQ(withoutOwnFactory, kNoFactory);
  EXPECT_EQ(withOwnFactory, "made");
  // The end of the other thread's scope has left this thread's factory in place.
  EXPECT_EQ(TryToBuildPlane(), "made");
}

TEST(Plane, CreateBlankMakesBlackImagesWithinTheLimits) {
  const struct {
    int32_t width, height;
    bool made;
  } cases[] = {
      {3, 2, true},
      {1, 1, true},
      {kMaxPlaneSide, 1, true},
      {1, kMaxPlaneSide, true},
      {0, 5, false},
      {5, 0, false},
      {-1, -1, false},
      {INT_MIN, 2, false},
      {kMaxPlaneSide + 1, 1, false},
      {1, INT_MAX, false},
      {kMaxPlaneSide, kMaxPlaneSide, false},
  };
  for (const auto& c : cases) {
    CFastPlane plane;
    // Each case starts with an image already there, so a refused size must also drop the old
    // image: the plane then reports 0 x 0 and not the earlier size.
    DrawPicture(plane, {"w"});
    EXPECT_EQ(plane.CreateBlank(c.width, c.height) == 0, c.made) << c.width << " x " << c.height;
    EXPECT_EQ(plane.HasImage(), c.made);
    EXPECT_EQ(plane.GetWidth(), c.made ? c.width : 0);
    EXPECT_EQ(plane.GetHeight(), c.made ? c.height : 0);
    if (c.made) {
      // The two opposite corners are read, so the last row and column are known to be reachable
      // and black.
      EXPECT_EQ(plane.SurfaceOf()->GetPixel(0, 0), 0u);
      EXPECT_EQ(plane.SurfaceOf()->GetPixel(c.width - 1, c.height - 1), 0u);
    }
  }
}

TEST(Plane, SizeLimitsCountPixelsToo) {
  // The integer division gives the tallest image of full width that stays within kMaxPlanePixels.
  // One more row goes over, although both sides are still within kMaxPlaneSide.
  EXPECT_TRUE(IsPlaneSizeAllowed(kMaxPlaneSide, kMaxPlanePixels / kMaxPlaneSide));
  EXPECT_FALSE(IsPlaneSizeAllowed(kMaxPlaneSide, kMaxPlanePixels / kMaxPlaneSide + 1));
}

TEST(SurfaceInfo, PixelAccessOutsideTheImageDoesNothing) {
  CFastPlane plane;
  EXPECT_EQ(plane.SurfaceOf()->GetPixel(0, 0), 0u);
  plane.SurfaceOf()->SetPixel(0, 0, 0xFFFFFF);  // no image: nothing to write
  DrawPicture(plane, {"ww", "ww"});
  CSurfaceInfo* pixels = plane.SurfaceOf();
  // For a 2 x 2 image these are the first points past each edge, then extreme values for which an
  // offset worked out before the range check could overflow.
  const KitPoint outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MIN, INT_MIN}, {INT_MAX, 1}};
  for (const KitPoint& p : outside) {
    EXPECT_EQ(pixels->GetPixel(p.x, p.y), 0u) << p.x << "," << p.y;
    pixels->SetPixel(p.x, p.y, 0xFF0000);
  }
  // A stray write could land inside the image: in rows without a gap, (2, 0) is the same place as
  // (0, 1).
  EXPECT_EQ(PictureOf(plane), (Picture{"ww", "ww"}));
  // The top byte does not survive the round trip: 0xAB0000FF reads back as 0x0000FF.
  pixels->SetPixel(1, 1, 0xAB0000FF);
  EXPECT_EQ(pixels->GetPixel(1, 1), 0x0000FFu);
}

}  // namespace
