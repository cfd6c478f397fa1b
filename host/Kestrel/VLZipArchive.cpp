/*
 * Unpacks zip archives into a folder and refuses those whose names, sizes or links go past their
 * bounds. unzipFileAtPath first puts the whole entry list through checkEntries, then writes
 * entries in archive order, making parent folders without crossing links, and judges the collected
 * links last. Sizes are checked twice, once as declared and again as bytes come out. Failures go
 * through refuse, which logs the reason and gives false, and what was unpacked by then stays on
 * disk. The limits are shared by the whole process.
 */
#include "Kestrel/VLZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "Merlin/VLLogger.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLinkTargetLength = 4096;
// Must stay above kMaxLinkTargetLength, as link targets are read through the same buffer and
// readPart caps a read at the buffer's size.
constexpr std::size_t kChunkSize = 1 << 20;

// Atomic, so setLimits may run while another thread unpacks; a check loads each limit once and
// works with that copy.
std::atomic<std::uint64_t> gMaxBytes{VLZipArchive::kDefaultMaxUnpackedBytes};
std::atomic<std::uint64_t> gMaxEntries{VLZipArchive::kDefaultMaxEntries};

bool refuse(const std::string& archive, const std::string& why) {
  VLLogger::getLogger()->infoLog("[VLZipArchive] " + VLLogger::rotatePIINSString(archive) + " refused: " + why);
  return false;
}

struct ZipClose {
  // Discarding closes the archive without writing anything back to it.
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// A relative path of plain parts: no root, no "..", no empty or "." part.
bool isConfinedName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    auto slash = name.find('/', start);
    auto part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // An empty part is accepted at the end because folder entries end in a slash: "a/b/" splits
    // into "a", "b" and "". In "a//b" the empty part has "b" after it, so the name is refused.
    bool last = slash == std::string::npos || slash + 1 == name.size();
    if (part == "..") return false;
    if ((part.empty() || part == ".") && !last) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// Makes the folders of a relative path under the destination, none of them
// through a link.
bool makeRealFolders(const fs::path& destination, const fs::path& relative) {
  fs::path at = destination;
  for (const auto& part : relative) {
    at /= part;
    std::error_code ec;
    // symlink_status looks at the name itself, not at what it leads to, so a link already on disk
    // or made by an earlier entry is caught before anything is created through it.
    auto status = fs::symlink_status(at, ec);
    if (fs::is_symlink(status)) return false;
    if (fs::is_directory(status)) continue;
    // A plain file in the way is a failure; a missing folder is made one level at a time.
    if (fs::exists(status) || !fs::create_directory(at, ec)) return false;
  }
  return true;
}

bool isUnixLink(zip_t* archive, zip_uint64_t index, mode_t& mode) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  if (system != ZIP_OPSYS_UNIX) return false;
  // The Unix mode sits in the upper 16 bits: 0xA1FF0000 gives 0120777, a link. The mode is also
  // filled in for ordinary files, whose execute bits the caller uses, and is left alone for
  // entries from other systems.
  mode = static_cast<mode_t>(attributes >> 16);
  return S_ISLNK(mode);
}

bool within(const fs::path& root, const fs::path& path) {
  // Compares whole path parts, not characters: /a/b holds /a/b/c and itself, but not /a/bc.
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return r == root.end();
}

using ZipArchive = std::unique_ptr<zip_t, ZipClose>;

ZipArchive openArchive(const std::string& path) {
  int openError = 0;
  ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    refuse(path, std::string("not a readable archive: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
  }
  return archive;
}

// Names, count and declared sizes, so a refused archive writes nothing.
bool checkEntries(zip_t* archive, const std::string& path, std::uint64_t expFileCount, std::uint64_t maxBytes,
                  std::size_t maxName) {
  zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0) return refuse(path, "no entry list");
  std::uint64_t maxEntries = gMaxEntries;
  if (static_cast<std::uint64_t>(count) > maxEntries)
    return refuse(path, std::to_string(count) + " entries, more than " + std::to_string(maxEntries));
  // Zero means no count was given. The count covers folder and link entries as well as files.
  if (expFileCount > 0 && static_cast<std::uint64_t>(count) != expFileCount)
    return refuse(path, std::to_string(count) + " entries, not " + std::to_string(expFileCount));
  std::uint64_t declared = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      return refuse(path, "unreadable entry " + std::to_string(i));
    std::string name = stat.name;
    if (!isConfinedName(name)) return refuse(path, "entry \"" + name + "\" leaves the folder");
    // The length is in bytes and covers the entry's whole path; a limit of 0 means none.
    if (maxName > 0 && name.size() > maxName) return refuse(path, "entry name longer than " + std::to_string(maxName));
    if (!(stat.valid & ZIP_STAT_SIZE)) return refuse(path, "entry \"" + name + "\" declares no size");
    declared += stat.size;
    if (declared > maxBytes) return refuse(path, "unpacked size over " + std::to_string(maxBytes) + " bytes");
  }
  return true;
}

// A link's target is read against the link's own folder, so one whose
// target does not exist yet is judged too. Both the plain reading and the one
// through links already on disk must stay inside.
bool linkStaysInside(const fs::path& root, const fs::path& link) {
  std::error_code ec;
  auto target = fs::read_symlink(link, ec);
  if (ec || target.empty() || target.is_absolute()) return false;
  auto joined = link.parent_path() / target;
  // With root /d and link /d/a/l, the target "../b" reads as /d/b and passes, while "../../b"
  // reads as /b and fails.
  if (!within(root, joined.lexically_normal())) return false;
  auto resolved = fs::weakly_canonical(joined, ec);
  return !ec && within(root, resolved);
}

bool linksInside(const fs::path& root, const std::vector<fs::path>& links, const std::string& path) {
  for (const auto& link : links) {
    if (!linkStaysInside(root, link))
      return refuse(path, "link \"" + link.lexically_relative(root).string() + "\" points outside the folder");
  }
  return true;
}

// Reads an entry's next part, at most one byte past its declared size, so
// an entry that lies about its size is caught before it inflates further.
// (done is at most declared.)
zip_int64_t readPart(zip_file_t* entry, std::vector<char>& buffer, std::size_t most, std::uint64_t declared,
                     std::uint64_t done) {
  std::uint64_t left = declared - done;
  std::uint64_t want = std::min<std::uint64_t>(most, buffer.size());
  // With 10 bytes declared and none done, 11 are asked for; getting all 11 shows the entry is too
  // large. Once all 10 are done, 1 more is asked for, and an honest entry returns 0.
  if (left < want) want = left + 1;
  return zip_fread(entry, buffer.data(), want);
}

std::string oversized(const std::string& name, std::uint64_t declared) {
  return "corrupt entry \"" + name + "\": larger than its declared " + std::to_string(declared) + " bytes";
}

// Every link at or under start resolves inside root.
bool linksUnderInside(const fs::path& start, const fs::path& root, const std::string& path) {
  std::error_code ec;
  std::vector<fs::path> links;
  // A start that is itself a link is judged as one and not walked, as iterating it would list the
  // folder it leads to.
  if (fs::is_symlink(fs::symlink_status(start, ec))) {
    links.push_back(start);
  } else {
    // The iterator does not enter linked folders by default, so they are collected as links and a
    // link loop cannot trap the walk.
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_symlink(ec)) links.push_back(it->path());
    }
  }
  if (ec) return refuse(path, "unreadable folder: " + ec.message());
  return linksInside(root, links, path);
}

}  // namespace

// Works from the entry list alone, without reading entry data; link targets and actual sizes are
// judged in unzipFileAtPath.
bool VLZipArchive::checkArchiveAtPath(const std::string& path, VLZipArchiveDelegate* delegate) {
  if (path.empty()) return refuse(path, "no archive");
  auto archive = openArchive(path);
  return archive && checkEntries(archive.get(), path, 0, gMaxBytes, delegate ? delegate->vlMaxFileNamePathLength() : 0);
}

bool VLZipArchive::linksStayInside(const std::string& folder) {
  std::error_code ec;
  fs::path destination = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return refuse(folder, "no folder");
  return linksUnderInside(destination, destination, folder);
}

bool VLZipArchive::linksStayInside(const std::string& folder, const std::string& root) {
  std::error_code ec;
  fs::path inside = fs::weakly_canonical(fs::absolute(root, ec), ec);
  if (ec) return refuse(root, "no folder");
  // The folder's own name is kept as it is: it may itself be a link.
  fs::path start = fs::absolute(folder, ec);
  // Only the parent is resolved. If /r/l is a link, start stays /r/l, so linksUnderInside judges
  // the link instead of walking its target.
  if (!ec) start = fs::weakly_canonical(start.parent_path(), ec) / start.filename();
  if (ec || !within(inside, start)) return refuse(folder, "not inside " + VLLogger::rotatePIINSString(root));
  return linksUnderInside(start, inside, folder);
}

bool VLZipArchive::unzipFileAtPath(const std::string& path, const std::string& toDestDir, std::uint64_t expFileCount,
                                   std::uint64_t maxUnzipedFileSize, VLZipArchiveDelegate* delegate,
                                   bool terminateWhenOverSize) {
  if (path.empty() || toDestDir.empty()) return refuse(path, "no archive or destination");
  auto archive = openArchive(path);
  if (!archive) return false;
  std::uint64_t maxBytes = gMaxBytes;
  // The caller's size can lower the process-wide limit but not raise it, and counts only when
  // terminateWhenOverSize is set.
  if (terminateWhenOverSize && maxUnzipedFileSize > 0) maxBytes = std::min(maxBytes, maxUnzipedFileSize);
  std::size_t maxName = delegate ? delegate->vlMaxFileNamePathLength() : 0;
  if (!checkEntries(archive.get(), path, expFileCount, maxBytes, maxName)) return false;
  auto count = zip_get_num_entries(archive.get(), 0);

  std::error_code ec;
  fs::create_directories(toDestDir, ec);
  // Links leading to the destination are resolved once here; makeRealFolders then judges only the
  // parts below it.
  fs::path destination = fs::weakly_canonical(fs::absolute(toDestDir, ec), ec);
  if (ec || !fs::is_directory(destination, ec)) return refuse(path, "no destination folder");

  std::vector<char> buffer(kChunkSize);
  std::vector<fs::path> links;
  std::uint64_t written = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    std::string name = zip_get_name(archive.get(), index, 0);
    // back() needs a non-empty name, which checkEntries has made sure of.
    bool isFolder = name.back() == '/';
    // The trailing slash is cut because "a/b/" as a path would end in an extra empty part.
    fs::path relative = fs::path(isFolder ? name.substr(0, name.size() - 1) : name);
    fs::path target = destination / relative;
    if (isFolder) {
      if (!makeRealFolders(destination, relative)) return refuse(path, "folder \"" + name + "\" goes through a link");
      continue;
    }
    // An archive need not list its folders, so parents are made here too. A top-level file has an
    // empty parent and nothing is made.
    if (!makeRealFolders(destination, relative.parent_path()))
      return refuse(path, "entry \"" + name + "\" goes through a link");
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0) return refuse(path, "unreadable entry " + name);
    const std::uint64_t declared = stat.size;
    std::unique_ptr<zip_file_t, ZipFileClose> entry(zip_fopen_index(archive.get(), index, 0));
    if (!entry) return refuse(path, "cannot read \"" + name + "\": " + zip_strerror(archive.get()));
    mode_t mode = 0;
    if (isUnixLink(archive.get(), index, mode)) {
      // One byte over the limit is asked for, so a target that is too long shows up as such
      // instead of being cut short.
      zip_int64_t length = readPart(entry.get(), buffer, kMaxLinkTargetLength + 1, declared, 0);
      // The sign is tested before the cast, as a read error of -1 would turn into a huge unsigned
      // size.
      if (length > 0 && static_cast<std::uint64_t>(length) > declared) return refuse(path, oversized(name, declared));
      if (length <= 0 || static_cast<std::size_t>(length) > kMaxLinkTargetLength)
        return refuse(path, "link \"" + name + "\" has no usable target");
      std::string linkTarget(buffer.data(), static_cast<std::size_t>(length));
      if (linkTarget.front() == '/' || linkTarget.find('\0') != std::string::npos)
        return refuse(path, "link \"" + name + "\" points outside the folder");
      // create_symlink fails on an existing name, so an old file or link is removed first. The
      // call after it resets ec, so the removal's own result does not count.
      fs::remove(target, ec);
      fs::create_symlink(linkTarget, target, ec);
      if (ec) return refuse(path, "cannot make link \"" + name + "\": " + ec.message());
      links.push_back(target);
      continue;
    }
    // makeRealFolders vetted only the parents; O_NOFOLLOW makes the open fail when the last part
    // is a link. An existing file is emptied and overwritten.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return refuse(path, "cannot write \"" + name + "\": " + std::strerror(errno));
    bool ok = true;
    std::string why;
    for (std::uint64_t entryBytes = 0;;) {
      zip_int64_t length = readPart(entry.get(), buffer, buffer.size(), declared, entryBytes);
      if (length < 0) {
        ok = false;
        why = "corrupt entry \"" + name + "\": " + zip_file_strerror(entry.get());
        break;
      }
      if (length == 0) break;
      entryBytes += static_cast<std::uint64_t>(length);
      // Stopping here also keeps entryBytes at or below declared for the next readPart, whose
      // subtraction would otherwise wrap.
      if (entryBytes > declared) {
        ok = false;
        why = oversized(name, declared);
        break;
      }
      written += static_cast<std::uint64_t>(length);
      // The total runs across all files and is tested before writing: with a limit of 100 and 90
      // written, a part of 20 is refused and none of it reaches the disk.
      if (written > maxBytes) {
        ok = false;
        why = "unpacked size over " + std::to_string(maxBytes) + " bytes";
        break;
      }
      // write may take fewer bytes than offered, so the rest is offered again from done.
      for (zip_int64_t done = 0; done < length;) {
        auto n = ::write(fd, buffer.data() + done, static_cast<std::size_t>(length - done));
        if (n < 0) {
          if (errno == EINTR) continue;
          ok = false;
          why = "cannot write \"" + name + "\": " + std::strerror(errno);
          break;
        }
        done += n;
      }
      // The break on a write error leaves only the inner loop; this one ends the entry.
      if (!ok) break;
    }
    // Any execute bit gives 0755, so 0100744 becomes 0755; the archive's other mode bits are not
    // carried over.
    if (ok && (mode & 0111)) ::fchmod(fd, 0755);
    // close comes first in the condition so that it runs after a failure too, while an earlier
    // reason is kept. A failing close can report a delayed write error, so it fails the entry.
    if (::close(fd) != 0 && ok) {
      ok = false;
      why = "cannot write \"" + name + "\": " + std::strerror(errno);
    }
    if (!ok) return refuse(path, why);
  }

  // Links are judged once all are made, as a later link can change where an
  // earlier one leads.
  return linksInside(destination, links, path);
}

// Applies to checks that load the limits afterwards; an unpacking already past its load keeps the
// old byte limit.
void VLZipArchive::setLimits(std::uint64_t maxUnpackedBytes, std::uint64_t maxEntries) {
  gMaxBytes = maxUnpackedBytes;
  gMaxEntries = maxEntries;
}

void VLZipArchive::resetLimitsForTesting() { setLimits(kDefaultMaxUnpackedBytes, kDefaultMaxEntries); }
