// A message catalog made in memory from pairs of source and translated texts, installed as the
// process's translations while it lives, so that a test sees the texts a user of another
// language would see.
#pragma once

#include <string>
#include <utility>
#include <vector>

class MemoryCatalog {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit MemoryCatalog(const Pairs& translations);
    ~MemoryCatalog();
    MemoryCatalog(const MemoryCatalog&) = delete;
    MemoryCatalog& operator=(const MemoryCatalog&) = delete;
};

// The pairs in the compiled gettext form, as a catalog file holds them.
std::string CompiledCatalog(MemoryCatalog::Pairs pairs);
