/*
 * Runs a small sheet that asks for a folder name and reports the outcome through a stored handler.
 * beginSheet keeps the handler, resets the name and attaches the sheet to its parent; edits of the
 * name then go through checkFolder, where the delegate decides whether Create is enabled. Both
 * buttons lead to finish, which ends the sheet and hands over the result and the name. cleanUp
 * ends a sheet still open and drops the handler unheard. The parent and the delegate are held
 * weakly, so either may be gone by the time it is asked.
 */
#include "SettingDialog/Widgets/VLNewFolderPanel.h"

#include <map>

#include "AppKit/NSLayoutConstraint.h"
#include "Starling/VLUtil.h"

namespace {
constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEscapeKey = 53;
constexpr int kCenterAlignment = 1;

std::shared_ptr<NSTextField> plainLabel(const std::string& text) {
  auto field = NSTextField::labelWithString(text);
  field->setBordered(false);
  field->setDrawsBackground(false);
  field->setSelectable(false);
  field->setEnabled(false);
  return field;
}
}  // namespace

VLNewFolderPanel::VLNewFolderPanel() : NSPanel(NSMakeRect(0, 0, 200, 100), NSWindowStyleMaskTitled) {}

VLNewFolderPanel::~VLNewFolderPanel() { cleanUp(); }

std::shared_ptr<VLNewFolderPanel> VLNewFolderPanel::make() {
  auto panel = std::make_shared<VLNewFolderPanel>();
  panel->setContentView(std::make_shared<NSView>(NSMakeRect(0, 0, 200, 100)));
  // Needs the shared_ptr to exist: the delegate and button actions set up here take weak
  // references to the panel, which its constructor could not hand out.
  panel->initSubView();
  return panel;
}

void VLNewFolderPanel::initSubView() {
  auto content = contentView();
  detailField_ = plainLabel(localizedString("LN_New_Folder_Detail_5820"));
  detailField_->setFont(NSFont::systemFontOfSize(13));

  nameField_ = std::make_shared<NSTextField>();
  nameField_->setStringValue(localizedString("LN_New_Folder_Name_5820"));
  nameField_->setDelegate(weakSelf(this));

  warningField_ = plainLabel(localizedString("LN_New_Folder_Warning_5820"));
  warningField_->setAlignment(kCenterAlignment);

  std::weak_ptr<VLNewFolderPanel> weak = weakSelf(this);
  cancelButton_ = std::make_shared<NSButton>();
  cancelButton_->setTitle(localizedString("LN_New_Folder_Cancel_5820"));
  cancelButton_->setBezelStyle(NSBezelStyle::Rounded);
  // The panel owns the button and the button its action, so a strong capture would keep the panel
  // alive until cleanUp.
  cancelButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onCancelClick();
  });
  createButton_ = std::make_shared<NSButton>();
  createButton_->setTitle(localizedString("LN_New_Folder_Create_5820"));
  createButton_->setBezelStyle(NSBezelStyle::Rounded);
  createButton_->setKeyEquivalent("\r");
  createButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onCreateClick();
  });

  std::map<std::string, std::shared_ptr<NSView>> views = {
      {"detailField", detailField_},   {"nameField", nameField_},       {"warningField", warningField_},
      {"cancelButton", cancelButton_}, {"createButton", createButton_},
  };
  for (const char* name : {"detailField", "nameField", "warningField", "cancelButton", "createButton"}) {
    // Without this the autoresizing mask adds constraints of its own that clash with the formats
    // below.
    views[name]->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(views[name]);
  }
  const std::pair<const char*, unsigned> formats[] = {
      {"H:|-20-[detailField]-(>=20)-|", 0},
      {"H:|-20-[nameField(>=250)]-20-|", 0},
      {"H:|-20-[warningField]-20-|", 0},
      {"H:|->=20-[cancelButton]-[createButton(==cancelButton)]-20-|", NSLayoutFormatAlignAllCenterY},
      {"V:|-20-[detailField]-8-[nameField]-6-[warningField]-10-[cancelButton]-20-|", 0},
  };
  for (const auto& [format, options] : formats)
    for (auto& constraint : NSLayoutConstraint::constraintsWithVisualFormat(format, options, views))
      content->addConstraint(std::move(constraint));
}

void VLNewFolderPanel::beginSheet(const std::shared_ptr<NSWindow>& window, Handler completion) {
  handler_ = std::move(completion);
  if (nameField_) nameField_->setStringValue(localizedString("LN_New_Folder_Name_5820"));
  // The default name is judged at once, so Create and the warning fit it before the user types.
  checkFolder();
  if (!window) return;
  sheetParent_ = window;
  window->beginSheet(strongSelf(this));
  orderFront();
}

void VLNewFolderPanel::onCreateClick() { finish(1); }
void VLNewFolderPanel::onCancelClick() { finish(0); }

// Cancel passes the typed name too, so a handler must look at the result before it uses the name.
// The name is empty if cleanUp has released the fields.
void VLNewFolderPanel::finish(std::int64_t result) {
  if (auto parent = sheetParent_.lock()) parent->endSheet(this);
  sheetParent_.reset();
  // Taken out first, so the handler runs at most once even if it re-enters.
  Handler handler = std::move(handler_);
  handler_ = nullptr;
  if (handler) handler(result, nameField_ ? nameField_->stringValue() : std::string());
  orderOut();
}

void VLNewFolderPanel::keyDown(const NSEvent& event) {
  if (event.keyCode == kEscapeKey) return cancelOperation();
  if (event.keyCode == kReturnKey && createButton_ && createButton_->keyEquivalent() == "\r")
    return createButton_->performClick();
  NSPanel::keyDown(event);
}

void VLNewFolderPanel::controlTextDidChange(const NSNotification& notification) {
  if (nameField_ && notification.object == nameField_.get()) checkFolder();
}

// Create needs a delegate that accepts the name; with no delegate it is disabled. A refused empty
// name disables Create without the warning, while another refused name, such as one already taken,
// shows it.
void VLNewFolderPanel::checkFolder() {
  if (!nameField_ || !warningField_ || !createButton_) return;
  const std::string name = nameField_->stringValue();
  auto delegate = folderDelegate();
  if (delegate && delegate->newFolderPanelCanCreateFolder(*this, name)) {
    warningField_->setHidden(true);
    createButton_->setEnabled(true);
    return;
  }
  createButton_->setEnabled(false);
  warningField_->setHidden(name.empty());
}

// Runs from the destructor as well and may run twice, so the pointers are checked. The handler is
// dropped without a call, and the delegate and actions are detached before the controls are
// released, because others may still hold them.
void VLNewFolderPanel::cleanUp() {
  if (auto parent = sheetParent_.lock()) parent->endSheet(this);
  sheetParent_.reset();
  folderDelegate_.reset();
  handler_ = nullptr;
  if (nameField_) nameField_->setDelegate({});
  for (auto* button : {&cancelButton_, &createButton_})
    if (*button) (*button)->setAction(nullptr);
  if (createButton_) createButton_->setKeyEquivalent("");
  detailField_.reset();
  nameField_.reset();
  warningField_.reset();
  cancelButton_.reset();
  createButton_.reset();
}
