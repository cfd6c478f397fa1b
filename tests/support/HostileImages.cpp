/*
 * Puts PNGs together byte by byte from chunks around zlib data, and makes its JPEG by letting the
 * real encoder write a small one whose frame size is then overwritten. Both PNG writers go through
 * png() and chunk(), which give each chunk a matching length and checksum.
 */
#include "support/HostileImages.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "support/ZipWriter.h"

namespace hostile_images {

namespace {

// Most significant byte first, as PNG wants its integers: 20000 gives 00 00 4E 20.
void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// The length counts the data alone, while the CRC covers type and data; the empty IEND has length
// 0 and still a CRC.
std::string chunk(const char* type, const std::string& data) {
  std::string out;
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  appendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  return out;
}

// Eight bits a sample; colour type 0 is grey, 6 RGBA.
std::string png(std::uint32_t width, std::uint32_t height, char colourType, const std::string& idat) {
  std::string header;
  appendBigEndian(header, width);
  appendBigEndian(header, height);
  header += std::string{8, colourType, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", "");
}

}  // namespace

void writeJPEGClaiming(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height) {
  ImageIOWriteJPEG(ImageIOBitmap{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 128)}, path.string(), 50);
  std::string bytes = readFile(path);
  // Start of frame: FF C0, length, precision, then height and width.
  auto frame = bytes.find("\xFF\xC0");
  if (frame == std::string::npos) return;
  for (int i = 0; i < 2; ++i) {
    // Height sits 5 bytes past the marker and width 7, two bytes each, so only the low 16 bits go
    // in: 20000 is written as 4E 20, and 65536 would become 0.
    bytes[frame + 5 + i] = static_cast<char>(height >> (8 - 8 * i) & 0xFF);
    bytes[frame + 7 + i] = static_cast<char>(width >> (8 - 8 * i) & 0xFF);
  }
  writeFile(path, bytes);
}

void writePNGClaiming(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height) {
  const Bytef row[] = {0};
  Bytef packed[32];
  uLongf size = sizeof packed;
  // The image data is a single zero byte; size goes in as the room in packed and comes back as the
  // length used.
  compress(packed, &size, row, sizeof row);
  writeFile(path, png(width, height, 6, std::string(reinterpret_cast<char*>(packed), size)));
}

void writePNGBomb(const std::filesystem::path& path, std::uint32_t side) {
  // Each row is its filter byte and its pixels, all zero; run-length
  // deflate reaches its best ratio on them at once.
  const std::uint64_t total = std::uint64_t{side} * (side + 1);
  std::vector<Bytef> zeros(1 << 20), out(1 << 16);
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
  std::string idat;
  // Feeds the same block of zeros until fed reaches total and zlib has taken the last of it; a
  // side of 20000 makes 400020000 bytes.
  for (std::uint64_t fed = 0; fed < total || z.avail_in > 0;) {
    if (z.avail_in == 0 && fed < total) {
      z.next_in = zeros.data();
      z.avail_in = static_cast<uInt>(std::min<std::uint64_t>(zeros.size(), total - fed));
      fed += z.avail_in;
    }
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_NO_FLUSH);
    idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
  }
  int status = Z_OK;
  // What zlib still holds may not fit one output buffer, so finishing repeats until it reports the
  // stream's end.
  while (status != Z_STREAM_END) {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    status = deflate(&z, Z_FINISH);
    idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
  }
  deflateEnd(&z);
  writeFile(path, png(side, side, 0, idat));
}

}  // namespace hostile_images
