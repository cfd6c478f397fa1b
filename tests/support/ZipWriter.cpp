/*
 * Builds zip archives in memory and moves files between disk and strings for the tests. makeZip
 * writes each entry's local header and data to one buffer while it gathers the central records in
 * a second, then joins the two and closes with the end record. put16 and put32 fix the byte order;
 * crc32 and deflateRaw supply checksum and packed data. zipEntriesOfFolder turns a folder tree
 * into makeZip's input through readFile.
 */
#include "support/ZipWriter.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfCentral = 0x06054b50;
// The high byte, 3, says Unix, which tells readers to find a file mode in the top half of the
// external attributes; the low byte, 20, is format version 2.0.
constexpr std::uint16_t kVersionMadeByUnix = (3 << 8) | 20;
constexpr std::uint16_t kVersionNeeded = 20;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint32_t kLinkMode = 0120777;
constexpr std::uint32_t kFileMode = 0100644;
constexpr std::uint32_t kExecutableMode = 0100755;
constexpr std::uint32_t kFolderMode = 040755;

// Table-driven CRC-32 in its reflected form; the one-argument call picks this overload over zlib's
// function of that name. Empty data gives 0, since the start value and the final flip cancel.
std::uint32_t crc32(const std::string& data) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Raw deflate, as zip entries hold it.
std::string deflateRaw(const std::string& data) {
  z_stream stream{};
  // Negative window bits leave out zlib's header and trailer, which a zip entry must not carry.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  // The buffer has deflateBound's size, so one Z_FINISH call can take the whole input. A bad
  // status is thrown only after deflateEnd has freed the stream.
  int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

// Low byte first: put32 of 0x04034b50 yields 50 4b 03 04.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string makeZip(const std::vector<ZipEntry>& entries) {
  std::string out, central;
  for (const auto& e : entries) {
    auto offset = static_cast<std::uint32_t>(out.size());
    auto crc = crc32(e.content);
    // 0 stands for the real size, so an entry cannot declare zero for non-empty content.
    auto declared = e.declaredSize ? e.declaredSize : static_cast<std::uint32_t>(e.content.size());
    auto data = e.deflated ? deflateRaw(e.content) : e.content;
    auto packed = static_cast<std::uint32_t>(data.size());
    auto method = e.deflated ? kDeflated : kStored;
    put32(out, kLocalHeader);
    put16(out, kVersionNeeded);
    put16(out, 0);  // flags
    put16(out, method);
    put32(out, 0);  // time, date
    put32(out, crc);
    put32(out, packed);
    put32(out, declared);
    put16(out, static_cast<std::uint16_t>(e.name.size()));
    put16(out, 0);
    out += e.name;
    out += data;

    bool folder = !e.name.empty() && e.name.back() == '/';
    // A link wins over a folder name, and a folder over the executable flag.
    std::uint32_t mode = e.isLink ? kLinkMode : folder ? kFolderMode : e.isExecutable ? kExecutableMode : kFileMode;
    put32(central, kCentralHeader);
    put16(central, kVersionMadeByUnix);
    put16(central, kVersionNeeded);
    put16(central, 0);
    put16(central, method);
    put32(central, 0);
    put32(central, crc);
    put32(central, packed);
    put32(central, declared);
    put16(central, static_cast<std::uint16_t>(e.name.size()));
    put16(central, 0);  // extra
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    put32(central, mode << 16);
    put32(central, offset);
    central += e.name;
  }
  // Taken before the central records are appended, since the end record must point at their first
  // byte.
  auto centralOffset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, kEndOfCentral);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint16_t>(entries.size()));
  put16(out, static_cast<std::uint16_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, centralOffset);
  put16(out, 0);
  return out;
}

std::vector<ZipEntry> zipEntriesOfFolder(const fs::path& folder, const std::string& prefix) {
  std::vector<ZipEntry> entries;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    auto relative = prefix + fs::relative(it->path(), folder).generic_string();
    // Links are tested first because is_directory follows them, and a link to a folder would
    // otherwise be stored as a folder.
    if (it->is_symlink()) {
      entries.push_back({relative, fs::read_symlink(it->path()).string(), true});
    } else if (it->is_directory()) {
      entries.push_back({relative + "/", {}});
    } else {
      entries.push_back({relative, readFile(it->path())});
    }
  }
  return entries;
}

void writeFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened gives an empty string, as an empty file does.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
