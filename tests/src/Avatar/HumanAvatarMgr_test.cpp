#include <gtest/gtest.h>

#include <memory>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Egret/Controls.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

class Delegate : public VLHumanAvatarDelegate {
 public:
  explicit Delegate(bool responds) : responds_(responds) {}
  bool respondsToHumanAvatarDidUpdate() const override { return responds_; }
  void humanAvatarDidUpdate() override { ++updates; }
  int updates = 0;

 private:
  bool responds_;
};

class HumanAvatarMgrTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    parent->makeKeyAndOrderFront();
  }
  void TearDown() override {
    VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    VeltModuleTest::TearDown();
  }
  std::shared_ptr<NSWindow> parent = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
};

TEST_F(HumanAvatarMgrTest, OpensOverAVisibleParentOnceAndClosesAsTheUserDoes) {
  auto editor = std::make_shared<VLHumanAvatarMgr>();
  auto delegate = std::make_shared<Delegate>(true);
  editor->setDelegate(delegate);
  auto hidden = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
  editor->showHumanAvatarWindow(hidden, {2, 3}, 1);
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
  EXPECT_TRUE(env.logContains("is not visible"));

  editor->showHumanAvatarWindow(parent, {2, 3}, 1);
  EXPECT_TRUE(editor->isHumanAvatarWindowShowing());
  EXPECT_TRUE(editor->isCreatingCartoonAvatar());
  editor->showHumanAvatarWindow(parent, {-1, -1}, 2);
  EXPECT_EQ(editor->scene(), 1);
  EXPECT_EQ(editor->avatarID().index, 3);

  editor->closeForTesting();
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
  EXPECT_EQ(delegate->updates, 1);
  // A host page needs no parent.
  editor->showHumanAvatarWindow(nullptr, {-1, -1}, 3);
  EXPECT_TRUE(editor->isHumanAvatarWindowShowing());
}

TEST_F(HumanAvatarMgrTest, ANewAvatarOpensTheFlowTheFeaturesAllow) {
  egret_controls::setMeetingPresent(true);
  egret_controls::setConfContextPresent(true);
  auto open = [&](auto editor) {
    editor->showHumanAvatarWindow(parent, {-1, -1}, 1);
    auto flow = editor->flow();
    editor->closeHumanAvatarWindow();
    return flow;
  };
  using Flow = VLHumanAvatarMgr::Flow;
  EXPECT_EQ(open(std::make_shared<VLHumanAvatarMgr>()), Flow::Cartoon);
  egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1);
  EXPECT_EQ(open(std::make_shared<VLHumanAvatarMgr>()), Flow::PhotoGenerated);
  EXPECT_EQ(open(std::make_shared<VLSTHumanAvatarMgr>()), VLSTHumanAvatarMgr::Flow::Cartoon);
  VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  egret_controls::setAnswer("CanSupportPhotorealisticAvatar", 1);
  auto editor = std::make_shared<VLHumanAvatarMgr>();
  editor->showHumanAvatarWindow(parent, {-1, -1}, 1);
  EXPECT_TRUE(editor->isCreatingRealisticAvatar());
  EXPECT_FALSE(editor->isCreatingCartoonAvatar());
}

TEST_F(HumanAvatarMgrTest, ADelegateThatDoesNotAnswerIsNotCalled) {
  auto editor = std::make_shared<VLSTHumanAvatarMgr>();
  auto delegate = std::make_shared<Delegate>(false);
  editor->setDelegate(delegate);
  editor->showHumanAvatarWindow(parent, {1, 1}, 1);
  editor->closeHumanAvatarWindow();
  EXPECT_EQ(delegate->updates, 0);
  EXPECT_FALSE(editor->isHumanAvatarWindowShowing());
}
}  // namespace
