/*
 * Runs a girder's label list against a beam with settable support kinds and a fake store of steel
 * parameters. `UpdateFromComponent` puts one collective label at index 0 and a label for each span
 * after it, so index and span number agree. The collective label takes its texts from the steel
 * data, which the list reaches through its owner; `ApplyLable` sends edits back there or into a
 * span's label. The fixture therefore sets the owner before any update.
 */
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/kvldGirderLableSteelDataIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Steel data holding the beam's steel parameters as plain texts.
struct TFakeSteelData : TObject, kvld::IGirderLableSteelData {
    bool HasSteelParamList() override { return FHasList; }
    // A missing code returns false and leaves both output arguments untouched. The changed flag is
    // the same for whichever code is found.
    bool GetSteelParamExpr(std::string_view Code, std::string& Expr, bool& Changed) override
    {
        const auto found = FParams.find(std::string(Code));
        if (found == FParams.end())
            return false;
        Expr = found->second;
        Changed = FStretchChanged;
        return true;
    }
    // An empty group means update only: an unknown code is dropped. With a group the parameter is
    // created if missing, and the group is remembered, so a test can tell a created "B" from a
    // skipped "上部通长筋".
    void SetSteelParamExpr(std::string_view Code, std::string_view Expr, std::string_view Group) override
    {
        if (FParams.count(std::string(Code)) || !Group.empty())
            FParams[std::string(Code)] = Expr;
        if (!Group.empty())
            FMadeIn[std::string(Code)] = Group;
    }
    // Counts the calls, which shows whether an update threw the drawn bars away.
    void RemoveLableSteelShapes() override { ++FRemoved; }

    bool FHasList = true;
    bool FStretchChanged = true;
    std::map<std::string, std::string> FParams;
    std::map<std::string, std::string> FMadeIn;
    int FRemoved = 0;
};

// A beam whose span support kinds the test sets.
class TSpanBeam : public TCaComponent {
public:
    // Spans without an entry give 0, an ordinary span. In the cases below 1 makes a left
    // cantilever and 2 a right one.
    int GetSpanSupportKind(std::string_view Span) override
    {
        const auto found = FKinds.find(std::string(Span));
        return found == FKinds.end() ? 0 : found->second;
    }
    void AddSpans(int Count)
    {
        // The object expression is evaluated before the argument, so the count already includes
        // the new child: three spans get IDs 0, 1 and 2, and one added later gets 3.
        for (int i = 0; i < Count; ++i)
            kvld::test::AddChildComponent(*this, "span")->SetPolygonID(GetChildCount() - 1);
    }
    std::map<std::string, int> FKinds;
};

struct LableListScene : ::testing::Test {
    // Declared before the list, hence destroyed after it: the list's owner pointer stays valid for
    // the list's whole life.
    TFakeSteelData FData;
    std::unique_ptr<TCaGirderLableList> FList = kvld::MakeObject<TCaGirderLableList>();
    std::unique_ptr<TSpanBeam> FBeam = kvld::MakeObject<TSpanBeam>();

    LableListScene() { FList->SetOwner(&FData); }
    // Joins span number and display name, such as "2:第1跨", so one comparison checks order,
    // numbering and naming.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FList->GetCount(); ++i)
            names.push_back(FList->GetLable(i)->GetSpanNo() + ":" + FList->GetLable(i)->GetDisplayName());
        return names;
    }
};

TEST_F(LableListScene, SpanLabelsFollowTheChildrenAndAreNamedByTheirCantilevers)
{
    struct TCase {
        std::map<std::string, int> Kinds;
        std::vector<std::string> Names;
    };
    for (const TCase& c : {
             // Cantilevers take no ordinal: with spans 1 and 3 cantilevered, span 2 is named the
             // first span although its number stays 2.
             TCase{{}, {"集中:集中", "1:第1跨", "2:第2跨", "3:第3跨"}},
             TCase{{{"1", 1}, {"3", 2}}, {"集中:集中", "1:左悬挑", "2:第1跨", "3:右悬挑"}},
         }) {
        // Both cases have three spans, so without clearing, the second would start from labels
        // still holding the first one's bars.
        FList->Clear();
        FBeam = kvld::MakeObject<TSpanBeam>();
        FBeam->AddSpans(3);
        FBeam->FKinds = c.Kinds;
        FList->UpdateFromComponent(FBeam.get());
        // Starts at 1 to leave out the collective label.
        for (int i = 1; i < FList->GetCount(); ++i) {
            FList->GetLable(i)->SetLeftBearingSteel("4C25");
            FList->GetLable(i)->SetRightBearingSteel("4C22");
        }
        // The bars were set after the labels were made, so it takes a second update to strip the
        // free sides; it must also leave the other bars alone.
        FList->UpdateFromComponent(FBeam.get());
        EXPECT_EQ(Names(), c.Names);
        EXPECT_TRUE(FList->GetLable(1)->GetIsIn_SituLabel());
        // A cantilever keeps no support bars on its free side.
        EXPECT_EQ(FList->GetLable(1)->GetLeftBearingSteel(), c.Kinds.empty() ? "4C25" : "");
        EXPECT_EQ(FList->GetLable(3)->GetRightBearingSteel(), c.Kinds.empty() ? "4C22" : "");
    }
    EXPECT_EQ(FData.FRemoved, 0) << "a list that fits keeps its drawn bars";
}

// Going from three spans to four makes the four labels five, and the text on span 2 is lost
// although that span did not change.
TEST_F(LableListScene, AChangedSpanCountRebuildsEverySpanLabelEmpty)
{
    FBeam->AddSpans(3);
    FList->UpdateFromComponent(FBeam.get());
    FList->GetLable(2)->SetHangingSteel("2C18");
    FBeam->AddSpans(1);
    FList->UpdateFromComponent(FBeam.get());
    ASSERT_EQ(FList->GetCount(), 5);
    EXPECT_EQ(FList->GetLable(2)->GetHangingSteel(), "");
    EXPECT_EQ(FList->GetLable(4)->GetSpanNo(), "4");
    // Two updates but one removal: filling the empty list does not count as a rebuild.
    EXPECT_EQ(FData.FRemoved, 1);

    // A sub-component has no labels of its own.
    TCaGirderLableList other;
    other.UpdateFromComponent(FBeam->GetChild(0));
    // An object that is no component is accepted as well and leaves the list empty.
    other.UpdateFromComponent(&FData);
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(LableListScene, TheCollectiveLabelIsReadFromAndWrittenIntoTheSteelParameters)
{
    FData.FParams = {{"箍筋", "A10@100/200(2)"}, {"肢数", "2"}, {"下部通长筋", "4C25"}, {"拉筋", "A6@400"},
                     {"侧面纵筋", "N4C12"}};
    // No child spans are added: such a beam counts as a single span, and being a cantilever it is
    // named "纯悬挑".
    FBeam->FKinds = {{"1", 2}};
    FList->UpdateFromComponent(FBeam.get());
    EXPECT_EQ(Names(), (std::vector<std::string>{"集中:集中", "1:纯悬挑"}));
    TCaGirderLable* collective = FList->GetCollectiveLable();
    ASSERT_NE(collective, nullptr);
    EXPECT_EQ(collective->GetHoopSteel(), "A10@100/200(2)");
    EXPECT_EQ(collective->GetDownSteel(), "4C25");
    EXPECT_EQ(collective->GetTopSteelStr(), "") << "no such parameter";
    // There is no "B" parameter yet, so this is the value used in its absence.
    EXPECT_EQ(collective->GetHoopShapeNo(), "1");
    EXPECT_EQ(collective->GetStretchSteel(), "A6@400");
    EXPECT_TRUE(collective->GetIsStretchSteelChanged());

    auto typed = kvld::MakeObject<TCaGirderLable>();
    typed->SetSideSteel("N2C14");
    typed->SetTopSteel("2C25");
    typed->SetHoopShapeNo("3");
    // `typed` is not marked in-situ, so its texts go to the steel parameters and not to a span
    // label.
    FList->ApplyLable(typed.get());
    EXPECT_EQ(FData.FParams["侧面纵筋"], "N2C14");
    EXPECT_EQ(FData.FParams["B"], "3");
    EXPECT_EQ(FData.FMadeIn["B"], "钢筋属性");
    EXPECT_EQ(FData.FParams.count("上部通长筋"), 0u) << "other missing parameters are skipped";

    // With the in-situ mark and a span number, the same call now writes to the label of span 1.
    typed->SetIsIn_SituLabel(true);
    typed->SetSpanNo("1");
    typed->SetErectionSteel("2C12");
    FList->ApplyLable(typed.get());
    EXPECT_EQ(FList->FindBySpanNo("1")->GetErectionSteel(), "2C12");

    // Without a steel parameter list the collective label is left as it is.
    FData.FHasList = false;
    // The parameter really differs from the label now, so an unchanged "4C25" shows that the
    // refresh read nothing.
    FData.FParams["下部通长筋"] = "6C25";
    FList->RefreshCollectiveLable(*FBeam);
    EXPECT_EQ(collective->GetDownSteel(), "4C25");
}

TEST_F(LableListScene, TheListRoundTripsWithItsID)
{
    FList->UpdateFromComponent(FBeam.get());
    FList->SetIDValue(7);
    FList->GetLable(1)->SetDownSteel("4C20");
    kvld::TMemoryStream stream;
    FList->SaveToStream(&stream);
    // `rfind` with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(stream.Text().rfind("<GirderLableList ID=\"7\"><GirderLable ", 0), 0u) << stream.Text();

    auto copy = kvld::MakeObject<TCaGirderLableList>();
    ASSERT_TRUE(kvld::ParseXmlBuffer(stream.Text(), copy.get(), nullptr));
    EXPECT_EQ(copy->GetIDValue(), 7u);
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->GetLable(1)->GetDownSteel(), "4C20");

    // An ID that is no number does not fail the parse; the 7 read before stays.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<GirderLableList ID=\"x\"></GirderLableList>", copy.get(), nullptr));
    EXPECT_EQ(copy->GetIDValue(), 7u);

    auto assigned = kvld::MakeObject<TCaGirderLableList>();
    assigned->Assign(FList.get());
    ASSERT_EQ(assigned->GetCount(), 2);
    // Assigning makes new labels owned by the target, so the two lists share none.
    EXPECT_NE(assigned->GetLable(1), FList->GetLable(1));
    EXPECT_EQ(assigned->GetLable(1)->GetDownSteel(), "4C20");
    EXPECT_EQ(assigned->GetLable(1)->GetOwner(), assigned.get());
}

} // namespace
