// The precompiled headers' own translation unit: it compiles them once for
// the targets that reuse them.
