// Game kit: tests of CWindow, its creation, its hook chain and its posted messages.
#include "kit/app/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/app/caption_text.h"
#include "kit/app/window_messages.h"
#include "kit/base/error_sink.h"
#include "support/scripted_platform.h"

namespace {

// Creates windows over a scripted platform and reads back from its records what each creation
// asked for: caption, class, frame, placement and icon. The platform also counts running video
// starts, which shows whether a failed or finished window has given its start back. Further tests
// send messages through the hook chain, where hooks run in turn until one answers nonzero, and
// through the queue of posted messages. Error texts are caught in a list by a sink that the
// fixture installs before each test and takes out afterwards.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    SetKitErrorSinkForTesting([this](const std::string& text) { errors.push_back(text); });
  }
  // The sink's lambda holds `this` and writes to `errors`, so it has to be removed before the
  // members are destroyed.
  ~WindowTest() override { SetKitErrorSinkForTesting(nullptr); }

  // Width and height 0 are what keep the window hidden and unplaced; a test that needs it shown
  // sets a positive size afterwards. Caption and class name are the same text.
  static WindowSettings HiddenSettings(const std::string& name) {
    WindowSettings settings;
    settings.Caption = name;
    settings.ClassName = name;
    settings.Width = 0;
    settings.Height = 0;
    settings.Style = 0xCA0000;
    return settings;
  }

  // The windows are locals of the test bodies, so they are destroyed while this platform still
  // exists to take their closing calls.
  CScriptedPlatform platform;
  std::vector<std::string> errors;
};

TEST_F(WindowTest, SizeZeroMakesAHiddenUnplacedWindowWithTheStylesMeaning) {
  CWindow window;
  ASSERT_EQ(0, window.Create(HiddenSettings("Plain"), nullptr));
  const CScriptedPlatform::WindowRecord* made = platform.LastWindow();
  ASSERT_NE(nullptr, made);
  EXPECT_FALSE(made->shown);
  EXPECT_TRUE(platform.Placements.empty());
  EXPECT_EQ("Plain", made->windowClass);
  EXPECT_EQ("Plain", made->spec.captionUtf8);
  EXPECT_TRUE(made->spec.decorated);
  EXPECT_FALSE(made->spec.resizable);
  EXPECT_EQ(0, window.GetClientSize().width);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, ThickFrameMapsToResizable) {
  WindowSettings settings = HiddenSettings("Sizable");
  // WS_OVERLAPPEDWINDOW contains WS_THICKFRAME, the bit that the hidden settings' style lacks.
  settings.Style = WS_OVERLAPPEDWINDOW;
  CWindow window;
  window.Create(settings, nullptr);
  EXPECT_TRUE(platform.LastWindow()->spec.resizable);
}

// The style's bits become what the window system's frame offers.
TEST_F(WindowTest, TheStyleSaysWhichFrameAndButtonsTheWindowHas) {
  struct Case {
    uint32_t style;
    bool decorated, resizable, minimisable, maximisable;
  };
  const Case cases[] = {
      {0x00CA0000, true, false, true, false},  // title bar, close and minimise box
      {WS_OVERLAPPEDWINDOW, true, true, true, true},
      {WS_CAPTION, true, false, false, false},
      {WS_CAPTION | WS_MAXIMIZEBOX, true, false, false, true},
      {0, false, false, false, false},
  };
  for (const Case& c : cases) {
    WindowSettings settings = HiddenSettings("Styled");
    settings.Style = c.style;
    // A new window for each round, destroyed at the round's end, so LastWindow() is the one made
    // with this style.
    CWindow window;
    ASSERT_EQ(0, window.Create(settings, nullptr));
    const PlatformWindowSpec& spec = platform.LastWindow()->spec;
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
    EXPECT_EQ(c.decorated, spec.decorated);
    EXPECT_EQ(c.resizable, spec.resizable);
    EXPECT_EQ(c.minimisable, spec.minimisable);
    EXPECT_EQ(c.maximisable, spec.maximisable);
  }
}

TEST_F(WindowTest, APositiveSizeIsGivenCentredAndShown) {
  WindowSettings settings = HiddenSettings("Sized");
  settings.Width = 200;
  settings.Height = 100;
  CWindow window;
  window.Create(settings, nullptr);
  ASSERT_EQ(1u, platform.Placements.size());
  EXPECT_TRUE(platform.Placements[0].moved);
  // On the 1024 x 768 screen the corner is at (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334.
  EXPECT_EQ(412, platform.Placements[0].outerTopLeft.x);
  EXPECT_EQ(334, platform.Placements[0].outerTopLeft.y);
  EXPECT_TRUE(platform.LastWindow()->shown);
}

TEST_F(WindowTest, CaptionBytesOfCodePage932ReachThePlatformAsUtf8) {
  CWindow window;
  window.Create(HiddenSettings("\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45"), nullptr);
  // Five characters of two bytes each become five of three bytes: 10 bytes go in and 15 come out.
  EXPECT_EQ("\xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3\xE3\x83\x89\xE3\x82\xA6",
            platform.LastWindow()->spec.captionUtf8);
  EXPECT_EQ(platform.LastWindow()->spec.captionUtf8, platform.LastWindow()->windowClass);
}

TEST_F(WindowTest, ACaptionOfMegabytesReachesThePlatformCutShort) {
  // The X server refuses a property this long; the whole program died of it.
  std::string name;
  for (int i = 0; i < (7 << 20); ++i) name += "\xE5\x83\x8F";  // 像, 21 MB in all
  CWindow window;
  ASSERT_EQ(0, window.Create(HiddenSettings(name), nullptr));
  const std::string& caption = platform.LastWindow()->spec.captionUtf8;
  // Dividing and multiplying by 3 rounds the limit down to whole characters, since each one here
  // takes three bytes. A limit of 100 would give 99, so the cut never splits a character.
  EXPECT_EQ(kMaxWindowTextBytes / 3 * 3, caption.size());
  // The caption must be a plain prefix of the name: these bytes are already UTF-8 and pass through
  // without conversion.
  EXPECT_EQ(0, name.compare(0, caption.size(), caption));
  EXPECT_EQ(caption, platform.LastWindow()->windowClass);
}

TEST_F(WindowTest, FailuresWriteTheKitsTextsAndLeaveNoWindow) {
  platform.SetVideoFails(true);
  CWindow noVideo;
  EXPECT_NE(0, noVideo.Create(HiddenSettings("A"), nullptr));
  EXPECT_FALSE(noVideo.Exists());
  platform.SetVideoFails(false);
  platform.SetWindowCreationFails(true);
  CWindow noWindow;
  EXPECT_NE(0, noWindow.Create(HiddenSettings("A"), nullptr));
  EXPECT_FALSE(noWindow.Exists());
  EXPECT_EQ(0, platform.VideoStarts) << "a failed creation stops the video it started";
  // One text for each failure, in order: the first window stops at the video start, the second
  // gets past it and stops at the creation.
  EXPECT_EQ((std::vector<std::string>{"CWindow::CreateでRegisterClassEx失敗",
                                      "CWindow::CreateでCreateWindowに失敗。"}),
            errors);
}

TEST_F(WindowTest, TheIconComesFromTheFirstRegistrationOfAClassName) {
  const uint8_t iconBytes[] = {1, 2, 3};
  const KitModuleResource withIcon[] = {{"MAIN", iconBytes, sizeof iconBytes}};
  const KitModule moduleWithIcon = {withIcon, 1};
  const KitModule moduleWithout = {nullptr, 0};
  CWindow first;
  first.Create(HiddenSettings("IconClassA"), &moduleWithIcon);
  EXPECT_TRUE(platform.LastWindow()->hasIcon);
  CWindow again;
  // The module given here has no icon, so the one that is found can only come from what `first`
  // registered under the same class name.
  again.Create(HiddenSettings("IconClassA"), &moduleWithout);
  EXPECT_TRUE(platform.LastWindow()->hasIcon) << "the class keeps its first registration";
  CWindow other;
  other.Create(HiddenSettings("IconClassB"), &moduleWithout);
  EXPECT_FALSE(platform.LastWindow()->hasIcon);
}

TEST_F(WindowTest, DestroyStopsTheVideoAndTheDestructorDoesItToo) {
  {
    // The inner block ends the window's life, so the checks after it see what the destructor did
    // without any explicit call.
    CWindow window;
    window.Create(HiddenSettings("Gone"), nullptr);
    EXPECT_EQ(1, platform.VideoStarts);
  }
  EXPECT_EQ(0, platform.VideoStarts);
  // The platform keeps the record of a destroyed window and only marks it as gone, so it can still
  // be read here.
  EXPECT_FALSE(platform.LastWindow()->exists);
}

// Answers `answer` and writes its name into a shared trail; may take a hook off the chain.
class CTrailHook : public CWindowHook {
 public:
  // The trail is held by reference and shared between hooks, so it must outlive them; its order is
  // the order of the calls.
  CTrailHook(std::string name, intptr_t answer, std::vector<std::string>& trail)
      : name_(std::move(name)), answer_(answer), trail_(trail) {}
  intptr_t HookMessage(HWND window, uint32_t, uintptr_t, intptr_t) override {
    trail_.push_back(name_);
    // The removal happens in the middle of a dispatch, while the window is still going through its
    // chain, and whatever this hook answers.
    if (removes != nullptr) window->RemoveHook(removes);
    return answer_;
  }
  CWindowHook* removes = nullptr;

 private:
  std::string name_;
  intptr_t answer_;
  std::vector<std::string>& trail_;
};

TEST_F(WindowTest, HooksRunInTheOrderAddedUntilOneAnswers) {
  CWindow window;
  window.Create(HiddenSettings("Hooks"), nullptr);
  std::vector<std::string> trail;
  // An answer of 0 passes the message on and any other value ends the dispatch, so `b` with its 5
  // keeps `c` from being called.
  CTrailHook a("a", 0, trail), b("b", 5, trail), c("c", 0, trail);
  window.AddHook(&a);
  window.AddHook(&b);
  window.AddHook(&c);
  window.AddHook(&a);  // once only
  EXPECT_EQ(3u, window.HookCount());
  EXPECT_EQ(5, window.DispatchMessage(WM_SIZE, 0, 0));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), trail);
}

TEST_F(WindowTest, AHookTakenOffDuringADispatchIsNotCalledAfterwards) {
  CWindow window;
  window.Create(HiddenSettings("Hooks"), nullptr);
  std::vector<std::string> trail;
  CTrailHook a("a", 0, trail), b("b", 0, trail);
  a.removes = &b;
  window.AddHook(&a);
  window.AddHook(&b);
  // Both hooks answer 0, so `b` would be in the trail too if the dispatch still called a hook that
  // has been taken off.
  EXPECT_EQ(0, window.DispatchMessage(WM_SIZE, 0, 0));
  EXPECT_EQ(std::vector<std::string>{"a"}, trail);
}

TEST_F(WindowTest, WmDestroyHidesTheWindowWhenNoHookAnswers) {
  WindowSettings settings = HiddenSettings("Destroyed");
  settings.Width = 10;
  settings.Height = 10;
  CWindow window;
  window.Create(settings, nullptr);
  ASSERT_TRUE(platform.LastWindow()->shown);
  // No hook is on the chain, so the message falls through to the window's own handling.
  window.DispatchMessage(WM_DESTROY, 0, 0);
  EXPECT_FALSE(platform.LastWindow()->shown);
  EXPECT_TRUE(window.Exists()) << "the window goes with its thread, not with WM_DESTROY";
}

TEST_F(WindowTest, PostedMessagesWaitInOrder) {
  CWindow window;
  // Create is not called here: the queue belongs to the CWindow object and works without a
  // platform window.
  window.PostMessage(WM_DESTROY, 1, 2);
  window.PostMessage(WM_CLOSE, 3, 4);
  CWindow::PostedMessage posted{};
  ASSERT_TRUE(window.TakePostedMessage(posted));
  EXPECT_EQ(WM_DESTROY, posted.message);
  EXPECT_EQ(2, posted.lParam);
  ASSERT_TRUE(window.TakePostedMessage(posted));
  EXPECT_EQ(WM_CLOSE, posted.message);
  // An empty queue answers false, which is how a caller knows that it has taken everything.
  EXPECT_FALSE(window.TakePostedMessage(posted));
}

TEST(WindowMessagesTest, ClientPointsSurviveTheLParamWithTheirSigns) {
  // The extremes and -67890 do not fit in 16 bits, so each coordinate needs a full 32 bits of the
  // lParam, sign included.
  for (const KitPoint point : {KitPoint{0, 0}, KitPoint{-1, -1}, KitPoint{INT32_MIN, INT32_MAX},
                               KitPoint{12345, -67890}}) {
    const KitPoint back = PointFromLParam(PointToLParam(point.x, point.y));
    EXPECT_EQ(point.x, back.x);
    EXPECT_EQ(point.y, back.y);
  }
}

}  // namespace
