/*
 * Builds the outline's node lists and trees from an identity record. The list methods ask the
 * record for one set of devices or accounts, write the display flags onto those shared objects and
 * wrap each in a node. The tree methods put such lists under titled groups below one root. A null
 * record gives an empty list from a list method, and a log line and a null tree from a tree
 * method. The flags live on the record's objects, not on the nodes, so a later call with other
 * settings also changes what earlier nodes show.
 */
#include "Encrypt/Outline/VLEncryptDataFactory.h"

#include "App/INBPTAppAPI.h"
#include "App/IVLPTHelper.h"
#include "AppKit/NSTreeNode.h"
#include "Encrypt/VLEncryptText.h"
#include "Foundation/NSString.h"
#include "Helper/VLSTPTHelper.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptBackupKeyShareData.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLEncryptInfoGroupData.h"
#include "Wren/VLStringConvert.h"

namespace {

using Nodes = VLEncryptDataFactory::Nodes;

// The view lists the root's children at the top level, so this text gets no row of its own.
constexpr const char* kRoot = "root";

// Wraps each object in a new node and keeps the order. Null entries are dropped, so the result can
// be shorter than the input, and counts taken from it leave them out.
template <class T>
Nodes nodesOf(const std::vector<std::shared_ptr<T>>& items) {
  Nodes out;
  for (const auto& item : items)
    if (item) out.push_back(NSTreeNode::treeNodeWithRepresentedObject(item));
  return out;
}

// Device lists: the flags are set on the record's own objects before their nodes are made.
template <class F>
Nodes deviceNodes(const VLEncryptIdentityData::Devices& devices, F&& flag) {
  // The nodes share these objects, so a flag that a caller's lambda leaves alone keeps whatever
  // value it had before.
  for (const auto& d : devices)
    if (d) flag(*d);
  return nodesOf(devices);
}

// Keeps only accounts with a name. One without a name gets no row and does not add to the review
// count either.
Nodes withNames(const VLEncryptIdentityData::Identities& accounts) {
  VLEncryptIdentityData::Identities named;
  for (const auto& a : accounts)
    if (a && !a->name().empty()) named.push_back(a);
  return nodesOf(named);
}

// Copies the pointers, so both lists then share the nodes. The two arguments must be different
// vectors, because insert may not take a range from the vector it grows.
void append(Nodes& to, const Nodes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The format must hold exactly one %s, which takes the signature.
void logNil(const char* format, const char* signature) {
  VLLogger::getLogger()->infoLog(NSStringWithFormat(format, signature));
}

// Headline and detail share size and colour; the weight alone sets them apart.
NSStringAttributes reviewTextAttributes(bool bold) {
  NSStringAttributes a;
  a.font.pointSize = 13.0;
  a.font.bold = bold;
  a.color = VLHexColor(0x222230, 0xF5F5F5);
  return a;
}

}  // namespace

// The type is the index into the table, so the order of the keys must follow the constants: type 4
// picks the fifth entry, LN_Account_386882. A new type needs an entry here and a higher upper
// bound.
std::string VLEncryptDataFactory::titleByType(VLEncryptGroupType type) const {
  static const char* kTitles[] = {
      "LN_Device_386882",      "LN_Devices_386882",        "LN_New_Device_386882", "LN_Other_Devices_386882",
      "LN_Account_386882",     "LN_History_386882",        "LN_Key_386882",        "LN_Keys_386882",
      "LN_New_Account_450269", "LN_Review_Activity_506188"};
  // Checked before indexing, since the type is a plain integer that can hold any value; -1 or 10
  // gives an empty title.
  if (type < 0 || type > VLEncryptGroupTypeReviewActivity) return {};
  return localizedString(kTitles[type]);
}

// Makes a group without children. The type is stored next to the title because the view finds the
// review group by type, not by its localized text.
std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getGroupNodeData(VLEncryptGroupType type) const {
  auto group = std::make_shared<VLEncryptInfoGroupData>();
  group->setTitle(titleByType(type));
  group->setGroupType(type);
  return NSTreeNode::treeNodeWithRepresentedObject(group);
}

// Adds the group only when it has rows, so an empty list leaves no bare header in the outline.
// Groups appear in the order of the calls.
void VLEncryptDataFactory::addGroup(const std::shared_ptr<NSTreeNode>& root, VLEncryptGroupType type,
                                    const Nodes& items) const {
  auto group = getGroupNodeData(type);
  append(group->mutableChildNodes(), items);
  if (!group->childNodes().empty()) root->mutableChildNodes().push_back(group);
}

// Lists.

Nodes VLEncryptDataFactory::getCurrentAccountNodes(const Data& r) const {
  return r ? withNames(r->getReviewedAccounts()) : Nodes{};
}

Nodes VLEncryptDataFactory::getUnReviewedAccountNodes(const Data& r) const {
  return r ? withNames(r->getUnReviewedAccounts()) : Nodes{};
}

// Unlike the current accounts, history entries are not filtered by name.
Nodes VLEncryptDataFactory::getHistoryNodes(const Data& r) const {
  return r ? nodesOf(r->getPastAccountsAndDevices()) : Nodes{};
}

Nodes VLEncryptDataFactory::getUnReviewedPastAccountNodes(const Data& r) const {
  return r ? nodesOf(r->getUnReviewedPastAccounts()) : Nodes{};
}

// Shows the devices as ticked. With disableCheckBox true the tick is there to be read and the box
// is marked as disabled.
Nodes VLEncryptDataFactory::getActivityDevicesNodes(const Data& r, bool disableCheckBox) const {
  if (!r) return {};
  return deviceNodes(r->getAllActiveDevices(), [&](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setChecked(true);
    d.setDisableCheckBox(disableCheckBox);
    d.setShowAccessDate(true);
  });
}

// Leaves the checked flag alone, so a choice already stored on the device survives a rebuild of
// the list.
Nodes VLEncryptDataFactory::getNewDevicesNodes(const Data& r, bool disableCheck) const {
  if (!r) return {};
  return deviceNodes(r->getUnReviewedPureDevices(), [&](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setDisableCheckBox(disableCheck);
  });
}

Nodes VLEncryptDataFactory::getNewKeysNodes(const Data& r, bool disableCheck) const {
  if (!r) return {};
  return deviceNodes(r->getUnReviewedKeys(), [&](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setDisableCheckBox(disableCheck);
  });
}

Nodes VLEncryptDataFactory::getReviewedDevicesNodes(const Data& r, bool disableCheck) const {
  if (!r) return {};
  return deviceNodes(r->getReviewedDevices(), [&](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setDisableCheckBox(disableCheck);
  });
}

// Turns the access date off explicitly, because another list made from the same device may have
// turned it on.
Nodes VLEncryptDataFactory::getUnReviewedDevicesNodes(const Data& r) const {
  if (!r) return {};
  return deviceNodes(r->getUnReviewedDevices(), [](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setShowAccessDate(false);
  });
}

Nodes VLEncryptDataFactory::getUnReviewedUnActiveDevicesNodes(const Data& r) const {
  if (!r) return {};
  return deviceNodes(r->getUnReviewedUnActiveDevices(), [](VLEncryptDevice& d) { d.setShowAccessDate(true); });
}

Nodes VLEncryptDataFactory::getKeyDevicesNodes(const Data& r) const {
  if (!r) return {};
  return deviceNodes(r->getProperKeyDevices(), [](VLEncryptDevice& d) { d.setShowAccessDate(true); });
}

// Takes any object and tests its class at run time. Null or an object of another class gives an
// empty list, not an error.
Nodes VLEncryptDataFactory::getKeyDevicesNodesForShare(const std::shared_ptr<NSObject>& shareData) const {
  auto share = std::dynamic_pointer_cast<VLEncryptBackupKeyShareData>(shareData);
  if (!share) return {};
  return deviceNodes(share->devices(), [](VLEncryptDevice& d) { d.setShowAccessDate(true); });
}

Nodes VLEncryptDataFactory::getAdminDevicesAndIdentityNodes(const Data& r) const {
  if (!r) return {};
  auto out = deviceNodes(r->getAdminDevices(), [](VLEncryptDevice& d) {
    d.setShowCheckBox(true);
    d.setDisableCheckBox(true);
  });
  // The fingerprint follows the devices as a row of its own and is left out when the record has
  // none.
  if (auto fingerprint = r->adminFingerprint()) out.push_back(NSTreeNode::treeNodeWithRepresentedObject(fingerprint));
  return out;
}

// Needs no null test of its own, since both lists come back empty for a null record.
Nodes VLEncryptDataFactory::getNewDeviceHistoryNodes(const Data& r) const {
  auto out = getUnReviewedPastAccountNodes(r);
  append(out, getUnReviewedUnActiveDevicesNodes(r));
  return out;
}

// The order here is the order of the rows: new devices, new keys, accounts, the account id, then
// past accounts and inactive devices. Devices and keys must stay in front, because the view's
// search for unchecked devices leaves a group at the first row that is not a device.
Nodes VLEncryptDataFactory::getEscrowUnReviewActivityNodes(const Data& r, bool disableCheck) const {
  auto out = getNewDevicesNodes(r, disableCheck);
  append(out, getNewKeysNodes(r, disableCheck));
  append(out, getUnReviewedAccountNodes(r));
  if (r)
    if (auto accountId = r->getUnReviewedAccountIdItem())
      out.push_back(NSTreeNode::treeNodeWithRepresentedObject(accountId));
  append(out, getNewDeviceHistoryNodes(r));
  return out;
}

Nodes VLEncryptDataFactory::getUnReviewActivityNodes(const Data& r) const {
  return getEscrowUnReviewActivityNodes(r, false);
}

// Trees.

std::shared_ptr<NSTreeNode> VLEncryptDataFactory::activityTree(const Data& r, const Nodes& review,
                                                               const Nodes& reviewed, const char* signature) const {
  // Null stands for "no data", which differs from a root without groups, the result for a record
  // whose lists are all empty.
  if (!r) {
    logNil("%s data is nil", signature);
    return nullptr;
  }
  auto root = NSTreeNode::treeNodeWithRepresentedString(kRoot);
  addGroup(root, VLEncryptGroupTypeReviewActivity, review);
  addGroup(root, VLEncryptGroupTypeDevices, reviewed);
  addGroup(root, VLEncryptGroupTypeAccount, getCurrentAccountNodes(r));
  addGroup(root, VLEncryptGroupTypeHistory, getHistoryNodes(r));
  return root;
}

std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getUserActivityNodes(const Data& r) const {
  // Passes the null record on with empty lists, just to get the shared log line and the null
  // result.
  if (!r) return activityTree(r, {}, {}, "-[VLEncryptDataFactory getUserActivityNodes:]");
  // Built before the call, not inside it: C++ does not fix the order in which arguments are
  // evaluated, and both lists write flags. This way the reviewed list writes last.
  auto review = getUnReviewActivityNodes(r);
  return activityTree(r, review, getReviewedDevicesNodes(r), "-[VLEncryptDataFactory getUserActivityNodes:]");
}

std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getEscrowActivityNodes(const Data& r, bool disableCheck) const {
  const char* signature = "-[VLEncryptDataFactory getEscrowActivityNodes:disableCheck:]";
  if (!r) return activityTree(r, {}, {}, signature);
  auto review = getEscrowUnReviewActivityNodes(r, disableCheck);
  return activityTree(r, review, getReviewedDevicesNodes(r, disableCheck), signature);
}

std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getCanDecryptDevicesPromptNodes(const Data& r) const {
  if (!r) {
    logNil("%s data is nil", "-[VLEncryptDataFactory getCanDecryptDevicesPromptNodes:]");
    return nullptr;
  }
  auto root = NSTreeNode::treeNodeWithRepresentedString(kRoot);
  auto devices = getActivityDevicesNodes(r, true);
  // Two devices take the plural title and one the singular. With none, addGroup drops the group
  // and the root stays empty.
  addGroup(root, devices.size() > 1 ? VLEncryptGroupTypeDevices : VLEncryptGroupTypeDevice, devices);
  return root;
}

// Shows this device for review, followed by the admin's devices and fingerprint if there is an
// escrow admin, then the named accounts. The name is written into the record's own device object,
// so it stays there after the call.
std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getFirstDevicePromptNodes(const Data& r) const {
  auto self = r ? r->thisDevice() : nullptr;
  if (!self) {
    logNil("%s First Device is nil", "-[VLEncryptDataFactory getFirstDevicePromptNodes:]");
    return nullptr;
  }
  auto root = NSTreeNode::treeNodeWithRepresentedString(kRoot);
  auto group = getGroupNodeData(VLEncryptGroupTypeReviewActivity);
  self->setDeviceName(getThisDeviceName());
  self->configProvisionDevice();
  group->mutableChildNodes().push_back(NSTreeNode::treeNodeWithRepresentedObject(self));
  if (r->hasEscrowAdmin()) append(group->mutableChildNodes(), getAdminDevicesAndIdentityNodes(r));
  // Added directly, without addGroup, since the group already holds this device and cannot be
  // empty.
  root->mutableChildNodes().push_back(group);
  addGroup(root, VLEncryptGroupTypeAccount, getCurrentAccountNodes(r));
  return root;
}

std::shared_ptr<NSTreeNode> VLEncryptDataFactory::getEscrowProvisionNodes(const Data& r) const {
  auto self = r ? r->thisDevice() : nullptr;
  if (!self) {
    logNil("%s First Device is nil", "-[VLEncryptDataFactory getEscrowProvisionNodes:]");
    return nullptr;
  }
  auto root = NSTreeNode::treeNodeWithRepresentedString(kRoot);
  auto group = getGroupNodeData(VLEncryptGroupTypeReviewActivity);
  auto email = VLSTPTHelper::emailAddress();
  // Starts from the computer name, not from the device's present name, so repeated calls do not
  // add the email twice.
  self->setDeviceName(getThisDeviceName() + " - " + email.value_or(""));
  self->configProvisionDevice();
  group->mutableChildNodes().push_back(NSTreeNode::treeNodeWithRepresentedObject(self));
  root->mutableChildNodes().push_back(group);
  return root;
}

// Counts and texts.

std::int64_t VLEncryptDataFactory::getReviewActivitysCount(const Data& r) const {
  return static_cast<std::int64_t>(getUnReviewActivityNodes(r).size());
}

std::int64_t VLEncryptDataFactory::getEscrowReviewActivitysCount(const Data& r) const {
  return static_cast<std::int64_t>(getEscrowUnReviewActivityNodes(r, true).size());
}

// With nothing to review the text is the plain detail alone. With three items it is a bold
// headline made with the number 3, a line break and then the plain detail.
NSMutableAttributedString VLEncryptDataFactory::getReviewContent(const Data& r) const {
  auto n = getReviewActivitysCount(r);
  auto detail = localizedString("LN_Devices_Activity_Detail_577194");
  if (n == 0) return NSMutableAttributedString(detail, reviewTextAttributes(false));
  NSMutableAttributedString text(VLEncryptTextWithNumber(localizedString("LN_New_Activity_Review_506188"), n),
                                 reviewTextAttributes(true));
  text.appendString("\n" + detail, reviewTextAttributes(false));
  return text;
}

// Gives an empty string when the helper or its API is not available, so callers need no null test.
std::string VLEncryptDataFactory::getThisDeviceName() const {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  auto* api = helper ? helper->getPTAppApi() : nullptr;
  return api ? VL_CString2NSString(api->GetComputerName()) : std::string();
}
