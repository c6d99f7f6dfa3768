/*
 * Checks that collecting intersection points in a batch and committing them gives the same list as
 * adding them one by one, merged points included. On an empty list a batch holds its points back
 * until Commit and drops them if it is destroyed first; on a list that already holds points it
 * passes each one on at once.
 */
#include "BusiModel/AxisNet/unCaAxisPoint.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "IntersectionTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::IntersectionTexts;

TEST(InterSectAxisPointList, ABatchGivesThePointsThatAddingOneByOneGives)
{
    // Coordinates on a coarse grid with offsets below and above the 0.1
    // tolerance, so that points merge, chain and fall between others.
    std::vector<std::unique_ptr<TCaBeeLineAxis>> axes;
    for (int i = 0; i < 6; ++i) {
        axes.push_back(kvld::MakeObject<TCaBeeLineAxis>());
        axes.back()->SetAxisNo(std::to_string(i + 1));
    }
    // 0 and 0.12 are too far apart to merge, but 0.08 is within 0.1 of both, so the outcome can
    // depend on the order of adding. 0.3 is 0.11 from 0.19 and stands alone.
    const double offsets[] = {0, 0.04, 0.08, 0.12, 0.19, 0.3};
    for (unsigned seed : {3u, 11u, 2024u}) {
        auto oneByOne = kvld::MakeObject<TCaInterSectAxisPointList>();
        auto batched = kvld::MakeObject<TCaInterSectAxisPointList>();
        {
            TCaInterSectAxisPointList::TBatch batch(*batched);
            unsigned state = seed;
            // The result is taken from bit 16 upwards because the lowest bits of such a generator
            // repeat after a few steps.
            auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
            for (int i = 0; i < 400; ++i) {
                // Each value is drawn once and then handed to both sides, so they see the same
                // points in the same order.
                const double x = static_cast<double>(next() % 8) * 1000 + offsets[next() % 6];
                const double y = static_cast<double>(next() % 8) * -500 + offsets[next() % 6];
                const auto kind = static_cast<std::uint8_t>(next() % 3);
                TCaBaseAxis* a = axes[next() % 6].get();
                TCaBaseAxis* b = axes[next() % 6].get();
                oneByOne->AddPoint(kind, 30, x, y, {a, b});
                batch.AddPoint(kind, 30, x, y, {a, b});
            }
            EXPECT_EQ(batched->GetCount(), 0) << "nothing reaches the list before the commit";
            batch.Commit();
        }
        // The grid has 8 x 8 = 64 places, so more than 64 points means that some offsets at one
        // place stayed apart.
        EXPECT_GT(oneByOne->GetCount(), 64);
        EXPECT_LT(oneByOne->GetCount(), 400) << "some points merged";
        EXPECT_EQ(IntersectionTexts(*batched), IntersectionTexts(*oneByOne)) << seed;
    }
}

TEST(InterSectAxisPointList, ABatchOnAFilledListAddsAtOnceAndFreesWhatIsNotCommitted)
{
    auto list = kvld::MakeObject<TCaInterSectAxisPointList>();
    list->AddPoint(1, 0, 0, 0);
    {
        TCaInterSectAxisPointList::TBatch batch(*list);
        batch.AddPoint(1, 0, 100, 0);
        EXPECT_EQ(list->GetCount(), 2) << "a list that holds points takes each at once";
    }
    list->Clear();
    {
        TCaInterSectAxisPointList::TBatch batch(*list);
        batch.AddPoint(1, 0, 100, 0);
    }
    EXPECT_EQ(list->GetCount(), 0) << "left without a commit: freed, not added";
}
