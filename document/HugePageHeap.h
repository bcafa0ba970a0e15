// HugePageHeap: asking the C library's allocator to back the heap with transparent huge pages.
// A large construction is a gigabyte of small pieces of memory. On 4 KB pages the kernel faults
// each page in on its first touch, and on a virtual machine those faults cost more than building
// the objects (a load of 100,000 points took 480,000 of them). The allocator reads the setting
// once, from GLIBC_TUNABLES, when the process starts, so a program without it starts itself
// again with it. Where the kernel offers no huge pages the setting changes nothing.
#pragma once

#include <optional>
#include <string>

// The value GLIBC_TUNABLES takes to ask for huge pages, keeping the settings it holds; none when
// it already says whether the heap uses huge pages, either way.
std::optional<std::string> TunablesWithHugePageHeap(const char* current);

// Starts the running program anew, with the same arguments and the setting added, unless its
// environment already says how the heap uses huge pages. Returns only when it does not start anew.
void RestartWithHugePageHeap(char** argv);
