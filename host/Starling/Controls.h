#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "AppKit/NSGeometry.h"

class VLContentCollectionViewItem;

// Test and simulated-host controls of the Starling stand-in. Module code never
// calls these.
namespace starling_controls {
void setLanguageIdentifier(int identifier);
void setLanguageCode(const std::string& code);
void setFloatingWindowLevel(long level);
void setSystemMajorVersion(int major);
void loadStringTable(const std::map<std::string, std::string>& table);
void setResourceDirectory(const std::filesystem::path& directory);
std::filesystem::path resourceDirectory();
// Makes resourceSvgImage answer nil for the name (or restores it).
void setImageMissing(const std::string& name, bool missing);
// Makes the named SVG image answer this size, zero sides included;
// nullopt gives it its file's size again.
void setImageSize(const std::string& name, std::optional<NSSize> size);
// The image files asked for ("<name>.svg", "<name>.png") that the resource
// folder does not hold; names made missing above are not among them.
std::set<std::string> imagesNotFound();
// The user clicks into the search field made last and types the text; NO when
// no such field shows in a visible window.
bool typeIntoSearchField(const std::string& text);
// Camera ("vide") and microphone ("soun") access: the status the access
// wrappers answer (3, authorised, until set), the requests not yet answered,
// and the user's answer, which runs every pending completion on another
// thread (and waits for them) and stores the status it gives.
void setAuthorizationStatus(const std::string& mediaType, long status);
std::size_t pendingAccessRequests(const std::string& mediaType);
std::size_t answerAccessRequests(const std::string& mediaType, bool granted);
void resetAuthorization();
// The pointer moves onto a content collection item (nil: off every item):
// the item it leaves is unhovered first.
void movePointerOntoItem(const std::shared_ptr<VLContentCollectionViewItem>& item);
std::shared_ptr<VLContentCollectionViewItem> itemUnderPointer();
void resetPointer();
// Every fact as at start: language 1, floating level 3, system 14, no string
// table, the default resources, nothing missing, nothing spoken, every access
// authorised, the hot-key defaults of the data file, no event monitor, the
// pointer over no item. The router is left as it is.
void reset();
void resetUtil();
void resetImages();
}  // namespace starling_controls
