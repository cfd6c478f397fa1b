#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class NSCollectionViewItem;
class NSView;
struct NSIndexPath;
class VLVirtualEffectsMgrCore;
class VLVirtualEffectsPage;
class VLVirtualEffectsSection;

// Developer hook for the simulated host: the effects manager of this
// process, as JSON requests and answers. {"op": "window", "action":
// "show"|"close"|"vb"|"filters"|"avatar"|"effects"} calls the manager's show
// operations and answers the window and its page (no action: only the
// answer; a tab is chosen later, on the main queue); {"op": "state"} answers
// the pages by scene and the manager's answers to its queries;
// {"op": "camera-started", "runType": N} plays the host's camera start on
// the bound render view and answers the pages' preview updates;
// {"op": "backgrounds"} answers the Backgrounds grid's tiles; "delete"
// (name), "host-vb" (action none|blur|last|select, guid), "vapp-vb" (path,
// name, eventID) and "download-result" (path, result) play the user, the
// host and the apps platform. The text
// lives until the next call.
const char* VeltSettingEffectsRequest(const char* requestJSON);

// This process's effects manager, the meeting's or the main one's; nil
// before the module has made it.
VLVirtualEffectsMgrCore* VeltSettingEffectsManager();

// Each section's file adds its own operations when the hooks library loads;
// they are asked after the ones above, with this process's manager.
using VeltSettingEffectsOp =
    std::function<nlohmann::json(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request)>;
bool VeltSettingRegisterEffectsOp(const std::string& op, VeltSettingEffectsOp handler);

// A section of the page by the name a user reads on it ("Backgrounds",
// "Animal avatars", a category's title), as the operations print and find
// it (VeltSettingEffectsSectionNames.cpp); -1 when the page has none of it.
std::string VeltSettingEffectsSectionName(VLVirtualEffectsSection& section);
std::int64_t VeltSettingEffectsSectionNamed(VLVirtualEffectsPage& page, const std::string& name);

// The list makes only what shows. A tile, header or footer as a user reaches
// it: the page laid out while its list has no size yet, then the list
// scrolled until the element shows whole; nil when the list has none there.
std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItem(VLVirtualEffectsPage& page, const NSIndexPath& at);
// The same after scrolling the list as far from the tile as it goes, so that
// a tile on screen leaves the view and comes back, reading afresh (when the
// list is long enough for it to leave).
std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsReachItemAfresh(VLVirtualEffectsPage& page,
                                                                       const NSIndexPath& at);
std::shared_ptr<NSView> VeltSettingEffectsReachSupplementary(VLVirtualEffectsPage& page, const std::string& kind,
                                                            std::int64_t section);
// For printing without moving the list: the element made there, else a
// fresh one from the page's data source (what the list would show there).
std::shared_ptr<NSCollectionViewItem> VeltSettingEffectsItemOrFresh(VLVirtualEffectsPage& page, const NSIndexPath& at);
std::shared_ptr<NSView> VeltSettingEffectsSupplementaryOrFresh(VLVirtualEffectsPage& page, const std::string& kind,
                                                              std::int64_t section);
