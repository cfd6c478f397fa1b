#include "FreedKeyScan.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unwind.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

// GCC says it builds with the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define FREED_KEY_SCAN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREED_KEY_SCAN_ASAN 1
#endif
#endif

#if defined(FREED_KEY_SCAN_ASAN)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* pointer);
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace {

// The hook may not allocate, so everything it touches is fixed in size.
constexpr int kMaxMarkers = 16, kMaxMarkerLength = 32, kMaxFindings = 32, kMaxFrames = 64;

std::atomic<bool> gArmed{false};
int gMarkerCount = 0;
char gMarkers[kMaxMarkers][kMaxMarkerLength];
std::size_t gMarkerLengths[kMaxMarkers];
std::atomic<int> gFindingCount{0};
char gFindings[kMaxFindings][256];
std::atomic<std::size_t> gSeen{0};

#if defined(FREED_KEY_SCAN_ASAN)
thread_local bool tInHook = false;

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool contains(const unsigned char* block, std::size_t size, const char* marker, std::size_t length) {
  for (std::size_t i = 0; i + length <= size; ++i)
    if (std::memcmp(block + i, marker, length) == 0) return true;
  return false;
}

bool isRuntimeLibrary(const char* path) {
  const char* name = std::strrchr(path, '/');
  name = name ? name + 1 : path;
  for (const char* library : {"libasan", "libubsan", "libclang_rt", "libstdc++", "libc.so", "libgcc_s", "ld-linux"})
    if (startsWith(name, library)) return true;
  return false;
}

// Inline functions and template instances are weak: every library that
// uses one has a copy, and a call may land in any library's copy, so they
// say nothing about whose code it is.
bool isWeak(const ElfW(Sym) * symbol) { return symbol && ELF64_ST_BIND(symbol->st_info) == STB_WEAK; }

struct Trace {
  void** frames;
  int count, max;
};

_Unwind_Reason_Code collect(struct _Unwind_Context* context, void* arg) {
  auto* trace = static_cast<Trace*>(arg);
  if (trace->count == trace->max) return _URC_END_OF_STACK;
  trace->frames[trace->count++] = reinterpret_cast<void*>(_Unwind_GetIP(context));
  return _URC_NO_REASON;
}

void noteFree(int marker) {
  ++gSeen;
  void* frames[kMaxFrames];
  Trace trace{frames, 0, kMaxFrames};
  _Unwind_Backtrace(collect, &trace);
  int count = trace.count;
  bool pastHook = false;  // the first frames are this file's, then the sanitizer's
  for (int i = 0; i < count; ++i) {
    Dl_info info{};
    void* entry = nullptr;
    if (!dladdr1(frames[i], &info, &entry, RTLD_DL_SYMENT) || !info.dli_fname) continue;
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    bool runtime = isRuntimeLibrary(info.dli_fname);
    if (!pastHook) {
      pastHook = runtime;
      continue;
    }
    if (runtime || isWeak(symbol)) continue;
    if (!std::strstr(info.dli_fname, "libVeltSetting")) return;
    int slot = gFindingCount.fetch_add(1);
    if (slot >= kMaxFindings) return;
    auto offset = static_cast<unsigned long>(static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase));
    std::snprintf(gFindings[slot], sizeof gFindings[slot], "%s freed by %s (libVeltSetting+0x%lx)", gMarkers[marker],
                  info.dli_sname ? info.dli_sname : "a local function", offset);
    return;
  }
}

void onMalloc(const volatile void*, std::size_t) {}

void onFree(const volatile void* pointer) {
  if (!gArmed.load(std::memory_order_acquire) || tInHook || !pointer || !__sanitizer_get_ownership(pointer)) return;
  tInHook = true;
  std::size_t size = __sanitizer_get_allocated_size(pointer);
  const auto* block = const_cast<const unsigned char*>(static_cast<const volatile unsigned char*>(pointer));
  for (int m = 0; m < gMarkerCount; ++m)
    if (contains(block, size, gMarkers[m], gMarkerLengths[m])) {
      noteFree(m);
      break;
    }
  tInHook = false;
}
#endif

}  // namespace

bool FreedKeyScan::available() {
#if defined(FREED_KEY_SCAN_ASAN)
  return true;
#else
  return false;
#endif
}

FreedKeyScan::FreedKeyScan(const std::vector<std::string>& markers) {
#if defined(FREED_KEY_SCAN_ASAN)
  static std::once_flag once;
  std::call_once(once, [] {
    void* warm[4];
    Trace trace{warm, 0, 4};
    _Unwind_Backtrace(collect, &trace);  // the unwinder's first use may allocate
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
  });
#endif
  gMarkerCount = 0;
  for (const auto& marker : markers) {
    if (gMarkerCount == kMaxMarkers || marker.empty() || marker.size() >= kMaxMarkerLength) continue;
    std::memcpy(gMarkers[gMarkerCount], marker.data(), marker.size());
    gMarkerLengths[gMarkerCount++] = marker.size();
  }
  gFindingCount = 0;
  gSeen = 0;
  gArmed.store(true, std::memory_order_release);
}

FreedKeyScan::~FreedKeyScan() { gArmed.store(false, std::memory_order_release); }

std::vector<std::string> FreedKeyScan::findings() const {
  std::vector<std::string> out;
  int count = std::min(gFindingCount.load(), kMaxFindings);
  for (int i = 0; i < count; ++i) out.emplace_back(gFindings[i]);
  return out;
}

std::size_t FreedKeyScan::blocksSeen() const { return gSeen.load(); }
