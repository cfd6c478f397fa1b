#pragma once

#include <sys/types.h>

#include <cstddef>

// The kernel's process table as sysctl reads it: name {CTL_KERN,
// KERN_PROC, KERN_PROC_ALL}, records of the kinfo_proc shape. By default it
// is this machine's processes from procfs; tests set a table of their own.
inline constexpr int CTL_KERN = 1;
inline constexpr int KERN_PROC = 14;
inline constexpr int KERN_PROC_ALL = 0;
inline constexpr std::size_t MAXCOMLEN = 16;

struct kinfo_proc {
  struct {
    pid_t p_pid = 0;
    char p_comm[MAXCOMLEN + 1] = {};
  } kp_proc;
  struct {
    struct {
      uid_t cr_uid = 0;
    } e_ucred;
  } kp_eproc;
};

namespace darwin {
// With oldp nil, *oldlenp becomes the size the table needs; otherwise the
// table is copied when it fits (else ENOMEM). -1 with errno set on failure.
int sysctl(const int* name, unsigned namelen, void* oldp, std::size_t* oldlenp, const void* newp, std::size_t newlen);
}  // namespace darwin
