#include "BusiModel/Foundation/kvldIDPathRefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the references must hold: the paths in the order they came, each once.
void ExpectHolds(const kvld::TIDPathRefs& Refs, const std::vector<std::string>& Expected)
{
    ASSERT_EQ(Refs.Count(), static_cast<int>(Expected.size()));
    for (int i = 0; i < Refs.Count(); ++i)
        EXPECT_EQ(Refs.PathAt(i), Expected[static_cast<std::size_t>(i)]) << i;
}

} // namespace

// A long run of adds and removes, with paths that share long beginnings and
// ends (as the paths of one summary's components do), answers and keeps what
// a plain list searched from the front would, also in a copy changed apart.
TEST(IDPathRefs, AddsAndRemovesAsAListSearchedFromTheFront)
{
    kvld::TIDPathRefs refs;
    std::vector<std::string> model;
    const auto path = [](int I) { return "1\\3\\" + std::to_string(I % 97) + "\\7\\" + std::to_string(I % 13); };
    const auto add = [&](const std::string& Path) {
        const bool expected = std::find(model.begin(), model.end(), Path) == model.end();
        if (expected)
            model.push_back(Path);
        EXPECT_EQ(refs.Add(Path), expected) << Path;
    };
    const auto remove = [&](const std::string& Path) {
        const auto at = std::find(model.begin(), model.end(), Path);
        const bool expected = at != model.end();
        if (expected)
            model.erase(at);
        EXPECT_EQ(refs.Remove(Path), expected) << Path;
    };
    for (int i = 0; i < 3000; ++i) {
        add(path(i * 7));
        if (i % 5 == 0)
            remove(path(i * 3));
        if (i % 11 == 0)
            add(path(i * 3));
    }
    EXPECT_FALSE(refs.Add(""));
    EXPECT_FALSE(refs.Remove(""));
    EXPECT_FALSE(refs.Remove("1\\3\\"));
    ExpectHolds(refs, model);

    kvld::TIDPathRefs copy = refs;
    const std::vector<std::string> before = model;
    for (const std::string& held : before)
        if (held.back() == '5')
            remove(held);
    add("1\\3\\500\\7\\5");
    ExpectHolds(refs, model);
    ExpectHolds(copy, before);
    EXPECT_FALSE(copy.Add(before.front()));
    EXPECT_TRUE(copy.Remove(before.back()));
    EXPECT_TRUE(copy.Add(before.back()));
    ExpectHolds(copy, before);
}
