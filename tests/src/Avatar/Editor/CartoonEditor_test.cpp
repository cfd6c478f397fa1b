/*
 * Tests the editor's view controller with a recorder in place of its manager. The recorder notes
 * each report as an event, and wordsOf turns events into short strings that the cases compare.
 * SetUp shows the editor in a window, so a "started" report is already waiting when a test begins;
 * take empties the list, and later expectations see only what came after it. The tests act through
 * the editor's methods, its buttons and window events, and check the reports, the views and the
 * renderer state.
 */
#include "AvatarEditorFixture.h"
#include "Egret/Controls.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/VLConstraintMaker.h"
#include "testing/Avatar/AvatarEditorRecorder.h"
#include "testing/Avatar/AvatarEditorTestApi.h"

namespace {

// The manager's reports in the words the cases expect; a save notes how
// often be-right-back was cleared by then.
inline std::string wordsOf(const velt_testing::AvatarEditorEvent& e) {
  using Kind = velt_testing::AvatarEditorEvent::Kind;
  switch (e.kind) {
    case Kind::PreviewStarted:
      return "started";
    case Kind::ExitAsked:
      return "asked";
    // For a save, name carries the text that saveNote returned, which SetUp makes the count of
    // be-right-back clearings.
    case Kind::Saved:
      return "save, brb cleared " + e.name;
    case Kind::Cancelled:
      return "cancel";
    case Kind::Tab:
      return "tab " + std::to_string(e.index);
    case Kind::Left:
      return "leave " + e.name;
    case Kind::Picked:
      return "pick " + e.name;
  }
  // Reached only for a value outside the listed kinds. Without a default case, a compiler that
  // checks enum switches can point out a kind added later.
  return "";
}

template <class Copy>
class CartoonEditorTest : public AvatarEditorTest<Copy> {
 protected:
  using Controller = typename Copy::Controller;
  using TitleData = typename Copy::TitleData;
  void SetUp() override {
    AvatarEditorTest<Copy>::SetUp();
    // Where each copy's be-right-back clearing lands.
    egret_controls::setConfUIPresent(true);
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    // Evaluated when the save is reported, not here, so the number tells whether the clearing came
    // before or after the save. It has to be in place before the editor is shown to the test.
    manager->saveNote = [] { return std::to_string(Copy::brbCleans()); };
    // Placing the editor also shows it, which starts the preview and leaves the first report in
    // the recorder.
    auto shown = velt_testing::AvatarEditorTestApi<typename Copy::Pack>::placeAlone(3, nullptr, manager);
    editor = shown.editor();
    window = shown.window();
  }
  // Drains the recorder: a second call returns only the reports that came in between.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    for (const auto& e : manager->take()) out.push_back(wordsOf(e));
    return out;
  }
  // Marks the tab at selected; an index outside the list, such as -1, marks none.
  std::vector<std::shared_ptr<TitleData>> tabs(const std::vector<std::string>& names, int selected) {
    std::vector<std::shared_ptr<TitleData>> out;
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto tab = std::make_shared<TitleData>();
      tab->setTitle(names[i]);
      tab->setHeaderToolTip(names[i] + " tip");
      tab->setSelected(static_cast<int>(i) == selected);
      out.push_back(tab);
    }
    return out;
  }

  std::shared_ptr<velt_testing::AvatarEditorRecorder<Copy>> manager =
      std::make_shared<velt_testing::AvatarEditorRecorder<Copy>>();
  std::shared_ptr<Controller> editor;
  std::shared_ptr<typename Copy::Window> window;
};
TYPED_TEST_SUITE(CartoonEditorTest, EditorCopies, EditorCopyNames);

TYPED_TEST(CartoonEditorTest, ShownItStartsThePreviewAndLaysOutAt528By606) {
  auto& e = *this->editor;
  EXPECT_EQ(this->take(), (std::vector<std::string>{"started"}));
  auto state = TypeParam::preview(static_cast<NSView*>(e.videoPreview().get()));
  // The state is dereferenced below, so the test stops here if no renderer was reached.
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->running);
  EXPECT_TRUE(vlIsFirstResponder(*e.doneButton()));
  auto root = std::static_pointer_cast<VLBaseView>(e.view());
  EXPECT_EQ(root->cornerRadius(), 8);
  EXPECT_EQ(e.videoPreview()->cornerRadius(), 12);
  std::vector<std::shared_ptr<NSView>> order{e.videoPreview(), e.titlesView(), e.elementView(), e.doneButton(),
                                             e.cancelButton()};
  EXPECT_EQ(root->subviews(), order);
  // The heights add up with a gap of 16 throughout: 16 + 279 + 16 = 311, 311 + 25 + 16 = 352, 352
  // + 190 + 16 = 558, and 558 + 32 + 16 = 606. Across, 16 + 496 + 16 = 528. Changing one height
  // moves all the rows below it.
  EXPECT_EQ(e.videoPreview()->frame(), (NSRect{{16, 16}, {496, 279}}));
  EXPECT_EQ(e.titlesView()->frame(), (NSRect{{16, 311}, {496, 25}}));
  EXPECT_EQ(e.elementView()->frame(), (NSRect{{16, 352}, {496, 190}}));
  auto apply = e.doneButton()->frame();
  auto cancel = e.cancelButton()->frame();
  EXPECT_EQ(apply.origin.y, 558);
  EXPECT_EQ(apply.size.height, 32);
  // The buttons are placed from the right, so their right edges are checked: Apply ends at 528 -
  // 16 = 512, and Cancel ends 16 before Apply begins. Their own widths are left open.
  EXPECT_EQ(apply.origin.x + apply.size.width, 512);
  EXPECT_EQ(cancel.origin.y, 558);
  EXPECT_EQ(cancel.origin.x + cancel.size.width, apply.origin.x - 16);
  EXPECT_EQ(e.cancelButton()->title(), "LN_Human_Avatar_Exit_Without_Saving_464490");
  EXPECT_EQ(e.cancelButton()->colorStyle(), 1);
  EXPECT_EQ(e.cancelButton()->keyEquivalent(), "\x1B");
  EXPECT_EQ(e.cancelButton()->font(), fontWithTypograph(6, false));
  EXPECT_EQ(e.doneButton()->title(), "Apply");
  EXPECT_EQ(e.doneButton()->colorStyle(), 0);
  EXPECT_EQ(e.doneButton()->leftMargin(), 33);
  EXPECT_EQ(e.doneButton()->font(), NSFont::boldSystemFontOfSize(14));

  // The view is removed inside the callback given to viewDisappear. The renderer state can still
  // be read afterwards and must say that the preview stopped.
  e.viewDisappear([&] { root->removeFromSuperview(); });
  EXPECT_FALSE(TypeParam::preview(static_cast<NSView*>(e.videoPreview().get()))->running);
}

TYPED_TEST(CartoonEditorTest, TabsReachTheStripAndTheirChoiceTheManager) {
  auto& e = *this->editor;
  this->take();
  auto tabs = this->tabs({"Skin", "Face", "Hair"}, 1);
  tabs[2]->setWidth(80);
  e.updateTitleViewDatas(tabs);
  // Handing over the records is enough for a report, because the strip selects the marked tab
  // itself; nothing has called selectIndex yet.
  EXPECT_EQ(this->take(), (std::vector<std::string>{"tab 1"}));
  ASSERT_EQ(e.segmentDataAry().size(), 3u);
  EXPECT_EQ(e.segmentDataAry()[2]->width(), 80);
  EXPECT_EQ(e.segmentDataAry()[0]->headerToolTip(), "Skin tip");
  // "Skin" has four characters: 4 * 13 * 0.6 = 31.2, rounded up to 32, plus the title space of 16
  // makes 48. The tooltip plays no part in the width.
  EXPECT_DOUBLE_EQ(e.segmentDataAry()[0]->width(), std::ceil(4 * 13 * 0.6) + 16);
  // Out of range or the tab shown: no report.
  for (std::int64_t i : {std::int64_t{-1}, std::int64_t{3}, std::int64_t{1}}) e.selectIndex(i);
  EXPECT_TRUE(this->take().empty());
  e.selectIndex(2);
  EXPECT_EQ(this->take(), (std::vector<std::string>{"tab 2"}));
}

TYPED_TEST(CartoonEditorTest, TheGridShowsTheItemsHandedOverAndReportsPicks) {
  auto& e = *this->editor;
  this->take();
  e.updateElementViewDatas({this->element(kSkin, 0), this->element(kSkin, 1)});
  EXPECT_EQ(e.elementView()->elementDataAry().size(), 2u);
  auto cell = [&](std::size_t i) {
    return std::dynamic_pointer_cast<typename TypeParam::Item>(e.elementView()->collectionView()->contentItems().at(i));
  };
  // Layout has to run before the click point is worked out, since the point is taken from the
  // bounds of the cell's picture.
  vl_layoutConstraints(this->window->contentView());
  // Converting to a null view gives window coordinates, which is what a mouse event carries.
  const auto& picture = cell(0)->imageContainerView();
  auto centre =
      picture->convertPointToView({picture->bounds().size.width / 2, picture->bounds().size.height / 2}, nullptr);
  this->window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, centre));
  // The grid's own deselections come first; each report reaches the manager.
  auto reports = this->take();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "pick " + e.elementDataAry()[0]->name());
  // rfind with position 0 is a test for the prefix: the first report must be one of leaving an
  // item.
  EXPECT_EQ(reports.front().rfind("leave ", 0), 0u);
  // Hands over a null item to show that the editor takes it without harm before the list is
  // emptied.
  e.updateElementItemWithData(nullptr);
  e.updateElementViewDatas({});
  EXPECT_TRUE(e.elementView()->elementDataAry().empty());
}

TYPED_TEST(CartoonEditorTest, CancelLeavesAtOnceOrAsks) {
  struct Case {
    const char* name;
    // Three outcomes: false and true are the manager's answers, while an empty value means that it
    // does not answer. In that last case no "asked" is reported, and the editor prompts rather
    // than drop changes unasked.
    std::optional<bool> answer;
    std::vector<std::string> reports;
    bool prompt;
  };
  const Case cases[] = {
      {"nothing to lose", false, {"asked", "cancel"}, false},
      {"changes", true, {"asked"}, true},
      {"not answered", std::nullopt, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the start report in the first round and any leftovers of the round before in later
    // ones.
    this->take();
    this->manager->exitAnswer = c.answer;
    // Escape is Cancel's key equivalent.
    this->window->sendKeyDown(53);
    EXPECT_EQ(this->take(), c.reports);
    auto prompt = this->editor->exitView();
    // A prompt from an earlier row may still be held after it was closed, so being visible is what
    // counts.
    EXPECT_EQ(prompt != nullptr && prompt->isVisible(), c.prompt);
    // Left open, the prompt would still be visible in the next row and spoil its check.
    if (prompt) prompt->close();
  }
}

TYPED_TEST(CartoonEditorTest, ThePromptExitsOrGoesBackToEditing) {
  this->manager->exitAnswer = true;
  this->editor->cancelButton()->performClick();
  auto prompt = this->editor->exitView();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(this->window->alertWindow(), prompt);
  EXPECT_EQ(prompt->imageIcon(), "");
  EXPECT_EQ(prompt->maxSize(), (NSSize{560, 200}));
  EXPECT_EQ(prompt->minSize(), (NSSize{500, 150}));
  EXPECT_EQ(prompt->attributedInfomationText()->string(), "LN_Human_Avatar_Sure_Exit_Tip_464490");
  ASSERT_EQ(prompt->buttons().size(), 2u);
  // The default button is the one that leaves, not the one that keeps editing.
  EXPECT_EQ(prompt->defaultButton()->title(), "LN_Human_Avatar_Exit_Without_Saving_464490");
  // Drops "started" and "asked", so the rows below see only what the prompt itself causes.
  this->take();
  struct Case {
    const char* name;
    std::function<void(VLAlertPanel&)> act;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"keep editing", [](VLAlertPanel& p) { p.pressButtonForTesting("LN_Human_Avatar_Keep_Editing_464490"); }, {}},
      {"escape", [](VLAlertPanel& p) { p.pressEscapeForTesting(); }, {}},
      {"exit",
       [](VLAlertPanel& p) { p.pressButtonForTesting("LN_Human_Avatar_Exit_Without_Saving_464490"); },
       {"cancel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each action closes the prompt, so each row shows it anew and fetches it again; the one from
    // the Cancel click is not used here.
    this->editor->showExitView();
    auto shown = this->editor->exitView();
    c.act(*shown);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(this->take(), c.reports);
  }
}

// The first click disables the button, so the second one does nothing. The save notes the count as
// it stood before and the count is one higher afterwards, which fixes the order: starting from 0,
// the report reads "save, brb cleared 0" and the count ends at 1.
TYPED_TEST(CartoonEditorTest, ApplySavesOnceThenClearsBeRightBack) {
  this->take();
  int before = TypeParam::brbCleans();
  this->editor->doneButton()->performClick();
  this->editor->doneButton()->performClick();
  EXPECT_EQ(this->take(), (std::vector<std::string>{"save, brb cleared " + std::to_string(before)}));
  EXPECT_EQ(TypeParam::brbCleans(), before + 1);
  EXPECT_FALSE(this->editor->doneButton()->isEnabled());
  auto calls = egret_controls::calls();
  // The interaction is tracked once, so the second click must not reach the tracking either.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "trackVideoAvatarClientInteraction 91 108 413"), 1);
}

TYPED_TEST(CartoonEditorTest, ApplyUnansweredOnlyDisables) {
  // The recorder now declines its optional methods. The editor then neither reports a save nor
  // clears be-right-back, but its button is disabled all the same.
  this->manager->answersOptional = false;
  this->take();
  int before = TypeParam::brbCleans();
  this->editor->doneButton()->performClick();
  EXPECT_TRUE(this->take().empty());
  EXPECT_EQ(TypeParam::brbCleans(), before);
  EXPECT_FALSE(this->editor->doneButton()->isEnabled());
}

}  // namespace
