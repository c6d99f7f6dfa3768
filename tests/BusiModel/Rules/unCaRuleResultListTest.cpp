#include "BusiModel/Rules/unCaRuleResultList.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "Platform/Core/kvldStream.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

namespace {

struct TLine {
    const char* FIDPath;
    const char* FResultType;
    const char* FExpr;
};

// A quota list whose regeneration makes the given lines, as the collection
// passes do for the neighbours they find.
class TRegeneratedList : public TCaDERuleResultList {
public:
    int Rebuild() override
    {
        ++FRuns;
        SaveSelection();
        DeleteGenerated();
        for (const TLine& line : FLines)
            AddGeneratedLine(line.FResultType, [&line](TCaRuleItem& Item) {
                Item.SetIDPathText(line.FIDPath);
                Item.SetResultType(line.FResultType);
                Item.SetParamExpr(line.FExpr);
                return 0;
            });
        return 0;
    }
    std::vector<TLine> FLines;
    int FRuns = 0;
};

std::unique_ptr<TCaRuleItem> Custom(const char* ResultType, const char* Expr)
{
    auto item = kvld::MakeObject<TCaDERuleItem>();
    item->SetIsCustom(true);
    item->SetResultType(ResultType);
    item->SetParamExpr(Expr);
    return item;
}

std::string Lines(const TCaBaseRuleResultList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i) {
        const TCaRuleItem& item = *List.GetItem(i);
        text += item.GetIDPathText() + ":" + item.GetResultType() + "=" + item.GetDeductionResult()
            + (item.GetIsSelected() ? "" : " off") + (item.GetIsCustom() ? " custom" : "") + "; ";
    }
    return text;
}

TEST(RuleResultList, RegenerationKeepsSelectionsCustomAndOtherLines)
{
    kvld::test::TRuleLineEvaluatorScope evaluator;
    auto list = kvld::MakeObject<TRegeneratedList>();
    list->FLines = {{"1", "定额模板", "-(1.2*2)"}, {"2", "定额模板", "0"}, {"3", "定额实体", "-0.5"}};
    list->AddItem(Custom("定额模板", "0.3").release());
    list->SetCalculated(false);
    ASSERT_EQ(list->Calculate(), 0);
    EXPECT_TRUE(list->GetCalculated());
    const std::string first = Lines(*list);
    EXPECT_EQ(first, ":定额模板=0.3 custom; 1:定额模板=-2.4; 3:定额实体=-0.5; ") << "a line of value 0 is dropped";
    EXPECT_EQ(list->Calculate(), 0);
    EXPECT_EQ(list->FRuns, 1) << "calculated";

    list->GetItem(1)->SetIsSelected(false);
    list->GetItem(2)->SetIsOther(true);
    list->Rebuild();
    list->Rebuild();
    EXPECT_EQ(Lines(*list), ":定额模板=0.3 custom; 3:定额实体=-0.5; 1:定额模板=-2.4 off; 3:定额实体=-0.5; ")
        << "the other line stays beside its regenerated twin";
    EXPECT_DOUBLE_EQ(list->SumByResultType("定额模板"), 0.3);

    list->ResetResults();
    EXPECT_EQ(Lines(*list), ":定额模板=0.3 custom; ") << "resetting drops the other line too";
}

TEST(RuleResultList, TheSumAndTheDeletions)
{
    kvld::test::TRuleLineEvaluatorScope evaluator;
    auto list = kvld::MakeObject<TCaQDRuleResultList>();
    for (const char* expr : {"-1.5", "2", "1/0", "-0.25"}) {
        auto item = list->CreateItem();
        item->SetResultType("清单实体");
        item->SetParamExpr(expr);
        item->SetDCIDPath("9");
        list->AddItem(item.release());
    }
    list->GetItem(3)->SetIsSelected(false);
    list->GetItem(3)->SetResultType("清单模板");
    EXPECT_DOUBLE_EQ(list->SumByResultType("清单实体"), 0.5) << "errors add nothing";
    EXPECT_DOUBLE_EQ(list->SumByResultType("清单模板"), 0) << "unselected";
    EXPECT_EQ(list->Add(nullptr), -1);
    list->GetItem(0)->SetIsCustom(true);
    list->DeleteByDCIDPath("");
    EXPECT_EQ(list->Count(), 4);
    list->DeleteByDCIDPath("9");
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->GetItem(0)->GetIsCustom());

    auto other = kvld::MakeObject<TCaQDRuleResultList>();
    other->CopyCustomItems(list.get());
    other->CopyCustomItems(list.get());
    EXPECT_EQ(other->Count(), 2);
    other->Assign(list.get());
    EXPECT_EQ(other->Count(), 1);
    EXPECT_NE(dynamic_cast<TCaQDRuleItem*>(other->GetItem(0)), nullptr);
}

template <class TList> class TListHolder : public TObject, public ICaSAXElement {
public:
    int StartElement(std::string_view Name, const TCaSAXAttributes&, TObject*& Child) override
    {
        if (Name != "Comp")
            Child = FList.get();
        return saxContinue;
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }
    std::unique_ptr<TList> FList = kvld::MakeObject<TList>();
};

TEST(RuleResultList, TheListsElementAndItsEnd)
{
    auto list = kvld::MakeObject<TCaQDRuleResultList>();
    kvld::TMemoryStream empty;
    list->SaveToStream(&empty);
    EXPECT_EQ(empty.Text(), "<QDRuleResult></QDRuleResult>");
    auto item = list->CreateItem();
    item->SetCompName("M1");
    list->AddItem(item.release());
    kvld::TMemoryStream stream;
    list->SaveToStream(&stream);

    TListHolder<TCaQDRuleResultList> bill;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<Comp>" + stream.Text() + "</Comp>", &bill));
    ASSERT_EQ(bill.FList->Count(), 1);
    EXPECT_EQ(bill.FList->GetItem(0)->GetCompName(), "M1");
    EXPECT_EQ(bill.FList->GetItem(0)->GetOwner(), bill.FList.get());
    // The quota list does not end on "QDRuleResult": it also takes the item after it.
    TListHolder<TCaDERuleResultList> quota;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<Comp>" + stream.Text() + "<RuleItem/></Comp>", &quota));
    EXPECT_EQ(quota.FList->Count(), 2);
}

// Stands for the project: counts the change notices of the lists below it.
class TNoticeRoot : public TCaBaseItem, public kvld::IRuleListChangeNotify {
public:
    void RuleListChanged(TObject* List) override { FLists.push_back(List); }
    std::vector<TObject*> FLists;
};

TEST(RuleResultList, DeletionsReachTheProjectAboveTheComponent)
{
    TNoticeRoot project;
    TCaBaseItem component;
    component.SetOwner(&project);
    TCaDERuleResultList list;
    list.SetOwner(&component);
    const auto fill = [&] {
        list.AddItem(Custom("定额实体", "-1").release());
        for (const char* path : {"1", "2"}) {
            auto item = kvld::MakeObject<TCaDERuleItem>();
            item->SetDCIDPath(path);
            list.AddItem(item.release());
        }
    };
    fill();
    list.Delete(1);
    EXPECT_EQ(project.FLists, std::vector<TObject*>{&list});
    list.DeleteByDCIDPath("9"); // nothing deleted, no notice
    EXPECT_EQ(project.FLists.size(), 1U);
    list.DeleteNonCustomNonOther(); // a notice for each line looked at
    EXPECT_EQ(project.FLists.size(), 3U);
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(project.FLists.size(), 4U);
    fill();
    TCaDERuleResultList copy;
    copy.SetOwner(&component);
    copy.Assign(&list); // the undo copy replaces lines without notices
    copy.Assign(&list);
    EXPECT_EQ(project.FLists.size(), 4U);
    EXPECT_EQ(copy.Count(), 3);
    list.SetOwner(nullptr);
    list.Delete(0); // no project above: nothing
    EXPECT_EQ(project.FLists.size(), 4U);
}

} // namespace
