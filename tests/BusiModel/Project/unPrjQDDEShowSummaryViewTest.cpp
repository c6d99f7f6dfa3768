/*
 * Tests the view that breaks the quantity of one bill item down by floor and, below each floor, by
 * component summary. The fixture builds a project with floors, a listing and a further summary
 * that ties the listing to the quantity "体积"; Summary then adds components, and Rows binds the
 * view and returns its rows as text. Components without a known floor are gathered under a last
 * group, "其它楼层".
 */
#include "BusiModel/Project/unPrjQDDEShowSummaryView.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNumText.h"

#include "support/TestComponent.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace showsummarytest {

// A component whose quantity texts are its values, or "错误" where it has none.
class TQtyComponent : public kvld::test::TTestComponent {
    KVLD_CLASS(TQtyComponent, kvld::test::TTestComponent)

public:
    // A negative value in the fixture's Summary leaves the map without an entry, and this is where
    // that turns into "错误" instead of a number.
    void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text) override
    {
        Precision = 2;
        const auto it = Quantities.find(QuantityName);
        Text = it == Quantities.end() ? "错误" : kvld::FloatToStr(it->second);
    }
};

} // namespace showsummarytest

KVLD_DEFINE_CLASS_INLINE(showsummarytest::TQtyComponent, kvld::test::TTestComponent, nullptr, {})

namespace {

using showsummarytest::TQtyComponent;

class PrjQDDEShowSummaryView : public testing::Test {
protected:
    void SetUp() override
    {
        FProject->CreateDefaultFloors();
        for (TCaBaseFloor* floor : FProject->GetFloorList()->Floors())
            FFloors.push_back(floor->GetName());
        // The tests place components on the second floor, so fewer than two floors would make
        // FFloors[1] invalid.
        ASSERT_GE(FFloors.size(), 2u);
        FComponents =
            static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        TCaQDDEItemList& items = *FProject->GetQDDEItemList();
        FListing = kvld::NewObject<TCaListing>();
        FListing->SetOwner(&items);
        FListing->SetCode("010101001");
        FListing->SetUnits("m3");
        items.Add(FListing);
        FFar = kvld::NewObject<TCaFartherCompSummary>();
        FFar->SetOwner(FProject->GetFarCompSummaryList());
        FProject->GetFarCompSummaryList()->Add(FFar);
        // Links the listing to the summary. The stat's sum code names the quantity to add up and
        // has to equal the code given to AddSumCond below.
        TCaCompQtyStat* stat = FFar->GetQtyStatList().AddListing(FListing);
        ASSERT_NE(stat, nullptr);
        stat->SetSumCode("体积");
    }

    // A summary of "体积" over components on the given floors ("" for none).
    TCaCompSummary* Summary(const char* Name, const std::vector<std::pair<std::string, double>>& Parts,
                            bool WithCond = true)
    {
        auto* summary = kvld::NewObject<TCaCompSummary>();
        summary->SetOwner(FProject->GetCompSummaryList());
        FProject->GetCompSummaryList()->Add(summary);
        summary->SetName(Name);
        if (WithCond)
            summary->AddSumCond("体积", "m3");
        // Each part makes a component of its own with the summary's name, so one summary may have
        // several components on the same floor.
        for (const auto& [floor, value] : Parts) {
            auto* component = FComponents->AddNew<TQtyComponent>();
            component->SetName(Name);
            component->FloorName = floor;
            if (value >= 0)
                component->Quantities["体积"] = value;
            summary->AddRelatedComp(component);
        }
        FFar->AddCompSummary(summary);
        FSummaries.push_back(summary);
        return summary;
    }

    // Each row as "Sno DisplayName = TotalQty".
    std::vector<std::string> Rows()
    {
        // Codes, project and summaries are all set before DataBind, which builds the rows from
        // them. Calling Rows again after another Summary picks up the new one.
        FView.SetItemCode(FListing->GetCode());
        FView.SetItemDispCode(FListing->GetDispCode());
        FView.SetProject(FProject.get());
        FView.SetCompSummaries(&FSummaries);
        FView.DataBind();
        std::vector<std::string> rows;
        for (int i = 0; i < FView.GetRowCount(); ++i) {
            auto* item = dynamic_cast<TPrjQDDEShowSummaryViewItem*>(FView.GetRowObject(i));
            rows.push_back(item->GetSno() + " " + item->GetDisplayName() + " = " + item->GetTotalQty());
        }
        return rows;
    }

    // Members are destroyed in reverse order, so the project goes last, after the view and the
    // pointers into it. The raw pointers below are not owned by the fixture.
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    std::vector<std::string> FFloors;
    kvld::test::TPlainList* FComponents = nullptr;
    TCaListing* FListing = nullptr;
    TCaFartherCompSummary* FFar = nullptr;
    std::vector<TCaCompSummary*> FSummaries;
    TPrjQDDEShowSummaryView FView;
};

TEST_F(PrjQDDEShowSummaryView, FloorsShowTheSummariesWithComponentsThereAndOtherFloorsTheRest)
{
    const std::string second = FFloors[1];
    // The third component has no quantity, so the sum is 2.5 + 1.25 = 3.75.
    Summary("KZ1", {{second, 2.5}, {second, 1.25}, {second, -1}});
    Summary("KZ2", {{"", 3}});
    // Numbers follow the position in the full lists and not the visible rows. The second floor
    // stays "2" though the first is left out, "其它楼层" comes after the last floor, and KZ2 is ".2"
    // although it is alone there.
    const std::string other = std::to_string(FFloors.size() + 1);
    // The first floor has no component of these summaries and is left out; "错误" counts as nothing.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2 " + second + " = 3.75 m3", "2.1 KZ1 = 3.75 m3",
                                                other + " 其它楼层 = 3 m3", other + ".2 KZ2 = 3 m3"}));
}

TEST_F(PrjQDDEShowSummaryView, NamesItselfByItsClassWithNoTextAndState0)
{
    Summary("KZ1", {{"", 2}});
    Rows();
    std::string name;
    // Filled beforehand so that the check shows the call really empties it.
    std::string text = "x";
    EXPECT_EQ(FView.GetViewName(name), 0);
    EXPECT_EQ(name, "TPrjQDDEShowSummaryView");
    EXPECT_EQ(FView.GetViewText(text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(FView.GetViewState(), 0);
}

TEST_F(PrjQDDEShowSummaryView, UniqueBillCodesShowOneAndSummariesWithoutTheQuantityShowNothing)
{
    // Without a sum condition the summary has no quantity; its rows still appear, with 0 and the
    // listing's unit.
    Summary("KZ1", {{"", 2}}, false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{std::to_string(FFloors.size() + 1) + " 其它楼层 = 0 m3",
                                                std::to_string(FFloors.size() + 1) + ".1 KZ1 = 0 m3"}));

    // The option list is global and shared with other tests, hence the deletion both before
    // filling it and after use.
    TOptionList& options = *GetGlobalOptionList();
    options.DeleteOption("工程唯一性清单");
    options.AddOption("工程唯一性清单")->AddItem("010101001", "平整场地");
    // The bill code is now listed as unique, so floor and summary rows show 1 in place of the 7
    // found here.
    Summary("KZ2", {{"", 7}});
    for (const std::string& row : Rows())
        EXPECT_NE(row.find("= 1 m3"), std::string::npos) << row;
    options.DeleteOption("工程唯一性清单");

    // A filter that rejects a row hides it with its subtree.
    FView.OnFilterRow = [](TObject* Object, bool& Accept) {
        Accept = dynamic_cast<TPrjQDDEShowSummaryViewItem*>(Object)->GetCode() != "楼层";
    };
    // Just the floor rows are rejected by their code "楼层", yet the count falls to 0 because the
    // summaries below them go too.
    FView.DataBind();
    EXPECT_EQ(FView.GetRowCount(), 0);
}

} // namespace
