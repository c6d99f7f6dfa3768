/*
 * Checks the editable list of a component's bars: how equal bars merge and get numbered, and which
 * edits reach the bars behind the rows. Rows points the view at the component's bar list, reloads
 * and binds it, then renders each row as a text, with the creator row marked apart. Bars added or
 * changed afterwards show up once Rows is called again. Row objects taken from the view are also
 * used to write back to the bars.
 */
#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"

#include "SteelSubtotalScene.h"

#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelPrjQuantityView : public kvld::test::TSteelSubtotalScene {
protected:
    // Each shown row as "display code count"; the creator as "[creator]".
    Texts Rows(TCaComponent& Component)
    {
        // The cast to a reference throws std::bad_cast if the component's steel is of another
        // class, so a wrong scene fails loudly here.
        auto& steel = dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
        FView.SetOwnerObject(steel.GetCompSteelList());
        FView.Reload();
        EXPECT_EQ(FView.DataBind(), 0);
        Texts rows;
        for (int i = 0; i < FView.GetRowCount(); ++i) {
            auto& row = dynamic_cast<TCaSteelPrjQuantityViewItem&>(*FView.GetRowObject(i));
            // The creator is itself a view item, so the first cast succeeds for it too and a
            // second one is needed to tell it apart.
            rows.push_back(dynamic_cast<TCaSteelCreator*>(&row) ? "[creator]"
                                                                : row.GetDispCode() + " " + row.GetSteelRadical());
        }
        return rows;
    }
    // The bars share code, figure and formula and differ just in diameter and count, which makes
    // the diameter the deciding point for merging. TBar lets beams use their own bar class.
    template <class TBar = TCaBaseCompSteel>
    TBar& Stirrup(TCaComponent& Component, const char* Diameter, const char* Count)
    {
        auto& bar = AddBar<TBar>(Component, Diameter);
        bar.SetCode("箍筋");
        bar.SetSteelPicNum("195");
        bar.SetSteelMathFormula("2*(500+500)");
        bar.SetSteelRadical(Count);
        return bar;
    }
    TCaSteelPrjQuantityView FView;
};

TEST_F(SteelPrjQuantityView, EqualStirrupsMergeTheirCountsAndADifferentDiameterTakesTheNextNumber)
{
    TCaComponent& pillar = Named("KZ1", 0);
    for (const char* count : {"10", "12", "8"})
        Stirrup(pillar, "8", count);
    // The three counts add up in one row: 10 + 12 + 8 = 30.
    EXPECT_EQ(Rows(pillar), (Texts{"箍筋.1 30", "[creator]"}));
    Stirrup(pillar, "10", "4");
    // A count that is no integer counts one bar, and the rows stay.
    Stirrup(pillar, "8", "若干");
    // The unreadable count adds 1 to the merged 30, while the bar of diameter 10 opens a second
    // number under the same code.
    EXPECT_EQ(Rows(pillar), (Texts{"箍筋.1 31", "箍筋.2 4", "[creator]"}));
}

TEST_F(SteelPrjQuantityView, BeamBarsNumberWithoutADotExceptInARingBeam)
{
    // The component's subclass alone decides between the two number styles; the bars are the same
    // in both passes.
    for (const auto& [subClass, first, second] :
         {std::tuple{"框架梁", "箍筋1 2", "箍筋2 2"}, {"圈梁", "箍筋.1 2", "箍筋.2 2"}}) {
        TCaComponent& beam = Named("KL1", 0, subClass);
        Stirrup<TCaBaseGirderCompSteel>(beam, "8", "2");
        Stirrup<TCaBaseGirderCompSteel>(beam, "10", "2");
        EXPECT_EQ(Rows(beam), (Texts{first, second, "[creator]"})) << subClass;
    }
}

TEST_F(SteelPrjQuantityView, TheCreatorIsAlwaysLastAndCannotBeReplaced)
{
    // A component without bars still shows the creator as its one row.
    EXPECT_EQ(Rows(Named("KZ1", 0)), Texts{"[creator]"});
    EXPECT_EQ(dynamic_cast<TCaSteelPrjQuantityViewItem&>(*FView.GetCreator()).GetSteelOwner(), soUser);
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and throws again, because EXPECT_THROW needs
                // the exception to leave the block.
                FView.SetCreator(nullptr);
            } catch (const kvld::Exception& Error) {
                EXPECT_STREQ(Error.what(), "不支持设置Creator");
                throw;
            }
        },
        kvld::Exception);
}

TEST_F(SteelPrjQuantityView, OnlyTheUsersBarsChangeThroughTheRows)
{
    TCaComponent& pillar = Named("KZ1", 0);
    TCaBaseCompSteel& calculated = Stirrup(pillar, "8", "4");
    TCaBaseCompSteel& own = Stirrup(pillar, "12", "2");
    own.SetSteelOwner(soUser);
    own.SetCode("加筋");
    // A user's bar shows its code as entered, without a number, whereas the calculated one is
    // numbered even when it is the only one.
    EXPECT_EQ(Rows(pillar), (Texts{"箍筋.1 4", "加筋 2", "[creator]"}));
    // Both rows get the same edits, so any difference afterwards comes from the owner of the bar
    // behind the row.
    for (int i = 0; i < 2; ++i) {
        TCaSteelPrjQuantityViewItem& row = *FView.Item(i);
        row.SetSteelDiameter("25");
        row.SetSteelRadical("9");
    }
    EXPECT_EQ(calculated.GetSteelDiameter(), "8");
    EXPECT_EQ(calculated.GetSteelRadical(), "4");
    // The row of the calculated bar takes the new count for itself, while the bar behind it keeps
    // its 4. For the user's bar the edit reaches the bar.
    EXPECT_EQ(FView.Item(0)->GetSteelRadical(), "9");
    EXPECT_EQ(own.GetSteelDiameter(), "25");
    EXPECT_EQ(own.GetSteelRadical(), "9");
}

} // namespace
