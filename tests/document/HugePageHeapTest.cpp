// The allocator's huge-page setting joins the settings the environment already holds, and a
// setting the user made, either way, stands.
#include <gtest/gtest.h>

#include "document/HugePageHeap.h"

TEST(HugePageHeap, TheSettingJoinsTheOthersUnlessItIsAlreadyMade) {
    struct Case {
        const char* current;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // A tunable whose name only begins like it is another one.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TunablesWithHugePageHeap(c.current), c.wanted) << (c.current ? c.current : "none");
}
