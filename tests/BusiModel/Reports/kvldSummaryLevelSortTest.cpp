/*
 * Compares the level sort with a slow reference that spells out the expected order. One test uses
 * short levels written by hand, the other random ones full of equal names. Sorted() builds a node
 * with the given children, runs the real sort and reads the names back; Expected() works on plain
 * strings. Both append the child's starting position as a tag, so the order of equal names is
 * compared too.
 */
#include "BusiModel/Reports/kvldSummaryLevelSort.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Children of one level, each with a tag that tells equal names apart.
std::vector<std::string> Sorted(const std::vector<std::string>& Names, const char* Code, bool Tags)
{
    auto node = kvld::MakeObject<TCaSummaryBaseViewItem>();
    for (std::size_t i = 0; i < Names.size(); ++i) {
        auto child = kvld::MakeObject<TCaSummaryBaseViewItem>();
        // The children's code chooses the order: "楼层" sorts by floor number, "清单" by name, and
        // "构件" leaves the order alone.
        child->SetCode(Code);
        child->SetName(Names[i]);
        child->SetSno(std::to_string(i));
        node->AddChild(std::move(child));
    }
    kvld::SortSummaryLevel(*node);
    std::vector<std::string> sorted;
    for (int i = 0; i < node->ChildCount(); ++i)
        sorted.push_back(node->GetChild(i)->GetName() + (Tags ? "#" + node->GetChild(i)->GetSno() : ""));
    return sorted;
}

// The expected order with the same tags: the exchange sort as written (for
// every pair i < j, swap when j comes first) over the tagged names, comparing
// without the tags, then the moves of "基础层" and "其它".
std::vector<std::string> Expected(const std::vector<std::string>& Names, bool Floors)
{
    std::vector<std::pair<std::string, std::string>> tagged;
    for (std::size_t i = 0; i < Names.size(); ++i)
        tagged.emplace_back(Names[i], std::to_string(i));
    const auto key = [&](const std::string& Name) { return GetFirstFloorNumber(FloorNameToFloorNo(Name)); };
    // This sort is not stable, and its order of ties is part of what is expected. B#0, B#1, A#2
    // becomes A#2, B#1, B#0: A changes places with the first B, which lands behind the second. A
    // stable sort would give B#0 before B#1.
    for (std::size_t i = 0; i + 1 < tagged.size(); ++i)
        for (std::size_t j = i + 1; j < tagged.size(); ++j)
            if (Floors ? key(tagged[j].first) < key(tagged[i].first) : tagged[i].first > tagged[j].first)
                std::swap(tagged[i], tagged[j]);
    std::vector<std::string> expected;
    for (const auto& [name, tag] : tagged)
        expected.push_back(name + "#" + tag);
    for (const char* special : {"基础层", "其它"})
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i].rfind(std::string(special) + "#", 0) == 0) {
                // Copied before the erase, which shifts or destroys the element.
                std::string moved = expected[i];
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
                if (std::string(special) == "基础层")
                    expected.insert(expected.begin(), moved);
                else
                    expected.push_back(moved);
                // Only the first entry of that name is moved; further ones stay where the sort
                // left them.
                break;
            }
    return expected;
}

TEST(SummaryLevelSort, FloorsByNumberWithTheFoundationFirstAndOthersLast)
{
    EXPECT_EQ(Sorted({"2层", "1层", "基础层", "B1层", "其它"}, "楼层", false),
              (std::vector<std::string>{"基础层", "B1层", "1层", "2层", "其它"}));
    // Even where nothing is sorted, the foundation goes to the front and "其它" to the end, while b
    // stays before a.
    EXPECT_EQ(Sorted({"b", "其它", "a", "基础层"}, "构件", false),
              (std::vector<std::string>{"基础层", "b", "a", "其它"}))
        << "component nodes keep their order";
}

TEST(SummaryLevelSort, OrdersTiesAsTheExchangeSortDoes)
{
    // A fixed seed, and a generator whose output the standard lays down, so a failing round number
    // can be repeated. Levels have 0 to 11 children drawn from 8 or 6 names, which covers empty
    // levels and gives many ties.
    std::mt19937 random(20261231);
    const std::vector<std::string> floors{"B2层", "B1层", "基础层", "1层", "2层", "3层", "屋面层", "其它"};
    const std::vector<std::string> names{"A", "B", "C", "KL1", "其它", "基础层"};
    for (int round = 0; round < 200; ++round) {
        const bool byFloor = round % 2 == 0;
        const auto& pool = byFloor ? floors : names;
        std::vector<std::string> level(random() % 12);
        for (std::string& name : level)
            name = pool[random() % pool.size()];
        EXPECT_EQ(Sorted(level, byFloor ? "楼层" : "清单", true), Expected(level, byFloor)) << round;
    }
}

} // namespace
