/*
 * Seals a folder and checks such seals. Signing walks the folder into a JSON description, signs
 * the dumped text and stores text and signature in the seal folder. Verifying goes the other way:
 * it checks the signature over the stored bytes, parses them, walks the folder again and compares
 * the two descriptions. Both directions share describe, so a change to what it records makes
 * existing seals stop matching. Failures come back as false or nullopt, with a reason if the
 * caller passed a string for it.
 */
#include "Merlin/VLCodeSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSealFolder = "_CodeSignature";
constexpr const char* kResourcesFile = "CodeResources";
constexpr const char* kSignatureFile = "CodeSignature";
constexpr std::size_t kEd25519SignatureSize = 64;
constexpr std::uintmax_t kMaxSealSize = 64 * 1024 * 1024;

// These deleters let every early return below release its OpenSSL object.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using MdContext = std::unique_ptr<EVP_MD_CTX, MdFree>;

// Stores the reason and yields false in one statement; a null out just drops the text.
bool fail(std::string* out, const std::string& why) {
  if (out) *out = why;
  return false;
}

// The null cipher and passphrase arguments write a private key as unencrypted PEM. An empty string
// means failure.
std::string pemOf(EVP_PKEY* key, bool isPrivate) {
  Bio bio(BIO_new(BIO_s_mem()));
  if (!bio) return {};
  int ok = isPrivate ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                     : PEM_write_bio_PUBKEY(bio.get(), key);
  if (ok != 1) return {};
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  // The data pointer refers to the BIO's own buffer, so the text is copied before bio is freed.
  return std::string(data, static_cast<std::size_t>(size));
}

Key readKey(const std::string& pem, bool isPrivate) {
  if (pem.empty()) return nullptr;
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return nullptr;
  Key key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                    : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  // Other key types parse as PEM too, but the fixed 64-byte signature size holds for Ed25519 only,
  // so an RSA key, say, counts as no key.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  return key;
}

std::optional<std::string> sha256OfFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  MdContext ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually fails by reaching the end yet still delivers bytes, so gcount decides
    // what is hashed, not the stream state. A file of 70000 bytes gives 65536 and then 4464; an
    // empty file gives the digest of no input.
    if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1)
      return std::nullopt;
  }
  // Reaching the end also stops the loop; only bad() tells a real read error, which must not pass
  // as the digest of a shorter file.
  if (in.bad()) return std::nullopt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out;
}

// Matches a whole path component at any depth: "Contents/Resources/a.png" is a resource,
// "Contents/MyResources/a.png" is not.
bool isResource(const fs::path& relative) {
  for (const auto& part : relative)
    if (part == "Resources") return true;
  return false;
}

// Every entry of the folder but the seal: files by digest, links by target.
std::optional<nlohmann::json> describe(const fs::path& bundle, std::string* reason) {
  nlohmann::json files = nlohmann::json::object(), links = nlohmann::json::object();
  std::error_code ec;
  fs::recursive_directory_iterator it(bundle, ec), end;
  if (ec) {
    fail(reason, "cannot list " + bundle.string());
    return std::nullopt;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      fail(reason, "cannot list " + bundle.string());
      return std::nullopt;
    }
    auto relative = it->path().lexically_relative(bundle);
    // The seal cannot contain its own digest, so it is left out. Only the first component is
    // compared: a folder of the same name deeper down is described like any other.
    if (*relative.begin() == kSealFolder) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) it.disable_recursion_pending();
      continue;
    }
    auto key = relative.generic_string();
    // Tested before is_regular_file, which follows links and would record a link to a file by the
    // content of its target.
    if (it->is_symlink(ec)) {
      links[key] = fs::read_symlink(it->path(), ec).generic_string();
      it.disable_recursion_pending();
    } else if (it->is_regular_file(ec)) {
      auto digest = sha256OfFile(it->path());
      if (!digest) {
        fail(reason, "cannot read " + it->path().string());
        return std::nullopt;
      }
      files[key] = *digest;
    }
  }
  // The JSON objects keep their keys sorted, so the order in which the walk meets the entries
  // affects neither the dumped text nor the comparison.
  return nlohmann::json{{"files", files}, {"links", links}};
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // The size is bounded before the buffer is allocated, so an oversized seal file is refused
  // without being loaded.
  if (ec || size > kMaxSealSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string data(size, '\0');
  if (!in.read(data.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return data;
}

nlohmann::json withoutResources(const nlohmann::json& entries) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : entries.items())
    if (!isResource(fs::path(key))) out[key] = value;
  return out;
}

}  // namespace

namespace VLCodeSignature {

std::optional<KeyPair> generateKeyPair() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  if (!key) return std::nullopt;
  KeyPair pair{pemOf(key.get(), false), pemOf(key.get(), true)};
  if (pair.publicKeyPem.empty() || pair.privateKeyPem.empty()) return std::nullopt;
  return pair;
}

bool signBundle(const fs::path& bundle, const std::string& privateKeyPem, std::string* error,
                const std::optional<Signer>& signer) {
  std::error_code ec;
  // symlink_status does not follow links, so a link that leads to a folder is refused here.
  if (!fs::is_directory(fs::symlink_status(bundle, ec))) return fail(error, "not a folder: " + bundle.string());
  Key key = readKey(privateKeyPem, true);
  if (!key) return fail(error, "not an Ed25519 private key");
  // Runs before the old seal is removed. As describe skips the seal folder, signing a bundle again
  // gives the same entries as signing it the first time.
  auto seal = describe(bundle, error);
  if (!seal) return false;
  // Added before the dump, so the signature covers the signer's names as well as the entries.
  if (signer) (*seal)["signer"] = {{"team", signer->team}, {"authority", signer->authority}};
  // This one string is both signed and written. Verification uses the stored bytes as they are, so
  // the indentation may change without breaking older seals.
  std::string resources = seal->dump(1);
  std::size_t length = kEd25519SignatureSize;
  unsigned char signature[kEd25519SignatureSize];
  MdContext ctx(EVP_MD_CTX_new());
  // Ed25519 does its own hashing: the digest argument has to be null and the data has to go
  // through the one-shot call.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), signature, &length, reinterpret_cast<const unsigned char*>(resources.data()),
                     resources.size()) != 1)
    return fail(error, "signing failed");
  auto folder = bundle / kSealFolder;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  std::ofstream(folder / kResourcesFile, std::ios::binary) << resources;
  std::ofstream(folder / kSignatureFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(signature), static_cast<std::streamsize>(length));
  if (!fs::exists(folder / kSignatureFile, ec)) return fail(error, "cannot write the seal");
  return true;
}

std::optional<Signer> verifiedSigner(const fs::path& bundle, const std::string& publicKeyPem, std::string* reason) {
  if (!verifyBundle(bundle, publicKeyPem, true, reason)) return std::nullopt;
  auto sealed = nlohmann::json::parse(*readFile(bundle / kSealFolder / kResourcesFile), nullptr, false);
  // On a non-const object operator[] adds a null for a missing key, so a seal made without a
  // signer reaches the message below.
  const auto& signer = sealed["signer"];
  if (!signer.is_object() || !signer["team"].is_string() || !signer["authority"].is_string()) {
    fail(reason, "the seal names no signer");
    return std::nullopt;
  }
  return Signer{signer["team"].get<std::string>(), signer["authority"].get<std::string>()};
}

bool verifyBundle(const fs::path& bundle, const std::string& publicKeyPem, bool validateResources,
                  std::string* reason) {
  Key key = readKey(publicKeyPem, false);
  if (!key) return fail(reason, "no Ed25519 public key configured");
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(bundle, ec))) return fail(reason, "not a signed folder");
  auto resources = readFile(bundle / kSealFolder / kResourcesFile);
  auto signature = readFile(bundle / kSealFolder / kSignatureFile);
  if (!resources || !signature) return fail(reason, "no seal");
  if (signature->size() != kEd25519SignatureSize) return fail(reason, "malformed signature");
  // The signature is checked before the JSON is parsed, so the parser only sees bytes the key
  // holder signed.
  MdContext ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                       reinterpret_cast<const unsigned char*>(resources->data()), resources->size()) != 1)
    return fail(reason, "signature does not match the key");
  auto sealed = nlohmann::json::parse(*resources, nullptr, false);
  // is_object comes first because looking up a string key in, say, a JSON array throws.
  if (sealed.is_discarded() || !sealed.is_object() || !sealed["files"].is_object() || !sealed["links"].is_object())
    return fail(reason, "malformed seal");
  // Hashes resources too, whatever validateResources says, so an unreadable file under "Resources"
  // fails the check in either mode.
  auto actual = describe(bundle, reason);
  if (!actual) return false;
  for (const char* kind : {"files", "links"}) {
    // Both sides are filtered alike, then compared whole, so an added, a removed and a changed
    // entry each count as a difference. Without resources, an edited "Contents/Resources/a.png"
    // passes while an edited "Contents/Info.plist" fails.
    auto want = validateResources ? sealed[kind] : withoutResources(sealed[kind]);
    auto have = validateResources ? (*actual)[kind] : withoutResources((*actual)[kind]);
    if (want != have) return fail(reason, std::string("sealed ") + kind + " changed");
  }
  return true;
}

}  // namespace VLCodeSignature
