#include "BusiModel/Params/unCaInputCompSteelInfo.h"

#include "BusiModel/Foundation/unCaScriptIntf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The atlas above the rows: anchorage factors by grade.
class TAnchorageScope : public TCaBaseItem, public ICaScript {
public:
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        const std::string text = Factor(Name);
        Value = text.empty() ? 0 : std::stod(text);
        return !text.empty();
    }
    bool GetRuleText(std::string_view Name, std::string& Text) override
    {
        Text = Factor(Name);
        return !Text.empty();
    }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }

private:
    static std::string Factor(std::string_view Name)
    {
        return Name == "三级钢锚固" ? "35" : Name == "一级钢锚固" ? "30" : "";
    }
};

TCaInputCompSteelInfo* AddRow(TCaInputCompSteelInfoList& List, const char* Code, const char* Handle)
{
    auto row = kvld::MakeObject<TCaInputCompSteelInfo>();
    row->SetOwner(&List);
    row->SetSteelCode(Code);
    row->SetCadHandle(Handle);
    List.Add(row.get());
    return row.release();
}

} // namespace

TEST(InputCompSteelInfoScope, TheRowAnswersItsVariablesWithTheOwnersAnchorage)
{
    TAnchorageScope atlas;
    auto list = kvld::MakeObject<TCaInputCompSteelInfoList>();
    list->SetOwner(&atlas);
    TCaInputCompSteelInfo& row = *AddRow(*list, "梯板底筋", "1");
    row.SetSteelLevel("C");
    row.SetSteelDiameter("12");
    row.SetSteelSpacing("200");

    double value = 0;
    std::string unit, text;
    ASSERT_TRUE(row.GetVarValue("锚固", value, unit));
    EXPECT_EQ(value, 420);
    row.SetSteelLevel("A");
    ASSERT_TRUE(row.GetVarValue("锚固", value, unit));
    EXPECT_EQ(value, 360);
    ASSERT_TRUE(row.GetVarValue("间距", value, unit));
    EXPECT_EQ(value, 200);
    ASSERT_TRUE(row.GetRuleText("间距", text));
    EXPECT_EQ(text, "200");
    EXPECT_FALSE(row.GetVarValue("长度", value, unit));
    EXPECT_EQ(row.GetVarDisplayText("长度"), "错误");
    EXPECT_EQ(row.GetVarDisplayText("锚固"), "360");
    row.SetSteelLevel("B");
    EXPECT_FALSE(row.GetRuleText("锚固", text)) << "the atlas has no factor for the grade";
    EXPECT_EQ(row.GetVarDisplayText("锚固"), "");
    row.SetSteelLevel("A");
    EXPECT_EQ(row.GetNamespaceObject("单筋"), &row);
    EXPECT_EQ(list->FindByNumber(1), &row);

    row.SetSteelDiameter("x");
    EXPECT_FALSE(row.GetVarValue("直径", value, unit));
    ASSERT_TRUE(row.GetVarValue("锚固", value, unit));
    EXPECT_EQ(value, 0) << "a diameter that is no number counts as 0";

    // Without any scope above, the anchorage is unknown.
    auto alone = kvld::MakeObject<TCaInputCompSteelInfoList>();
    EXPECT_FALSE(AddRow(*alone, "x", "2")->GetVarValue("锚固", value, unit));
}
