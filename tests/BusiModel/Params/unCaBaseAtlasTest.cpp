/*
 * Tests one atlas entry with its three lists: steel rows, atlas parameters and input parameters.
 * Formulas of the input parameters read the atlas parameters through a scope that the entry itself
 * answers, so evaluation runs from the input list to the entry and on to the parameter list. The
 * fixture fills the first two lists, and tests that need input parameters add them. The other
 * tests cover rounding, look-ups, the XML form, copying and comparison.
 */
#include "BusiModel/Params/unCaBaseAtlas.h"

#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TCaAtlasParam& AddAtlasParam(TCaBaseAtlas& atlas, const char* name, const char* code, const char* value, int handle)
{
    // The owner is set before the parameter is filled in and added. After the release the list has
    // the parameter, and the reference returned is valid as long as it stays there.
    auto param = kvld::MakeObject<TCaAtlasParam>();
    param->SetOwner(&atlas.GetAtlasParamList());
    param->SetName(name);
    param->SetCode(code);
    param->SetValueText(value);
    param->SetCadHandle(handle);
    atlas.GetAtlasParamList().Add(param.get());
    return *param.release();
}

TCaInputCompParam& AddInputParam(TCaBaseAtlas& atlas, const char* code, const char* expr)
{
    auto param = kvld::MakeObject<TCaInputCompParam>();
    param->SetOwner(&atlas.GetInputParamList());
    param->SetCode(code);
    param->SetExprText(expr);
    atlas.GetInputParamList().Add(param.get());
    return *param.release();
}

class Atlas : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterAtlasClasses();
        FAtlas->SetName("AT型楼梯");
        FAtlas->SetCG("楼梯");
        FAtlas->SetCADFileName("AT.dwg");
        FAtlas->SetAC("TCaStairBaseSteelAnalysis");
        AddAtlasParam(*FAtlas, "踏步宽", "b", "260", 11);
        AddAtlasParam(*FAtlas, "踏步数", "n", "12", 12);
        // More decimals than are shown, so that rounding becomes visible. The next parameter holds
        // plain text, for the look-ups that need a number and must fail.
        AddAtlasParam(*FAtlas, "梯板厚", "h", "12.3456", 13);
        AddAtlasParam(*FAtlas, "做法", "z", "见详图", 14);
        auto row = kvld::MakeObject<TCaInputCompSteelInfo>();
        row->SetSteelCode("下部钢筋");
        row->SetSteelInfo("B12@150");
        row->SetLengthFormula("[参数!踏步宽]*[参数!踏步数]");
        // The row takes its handle as text while the parameters take a number, yet the row is
        // later found by the number 21.
        row->SetCadHandle("21");
        row->SetOwner(&FAtlas->GetSteelInfoList());
        FAtlas->GetSteelInfoList().Add(row.release());
    }

    kvld::test::TProgramSeparator FSeparator;
    std::unique_ptr<TCaBaseAtlas> FAtlas = kvld::MakeObject<TCaBaseAtlas>();
};

} // namespace

TEST_F(Atlas, InputParametersEvaluateThroughTheEntryAndItsParameters)
{
    // The input parameters reach the atlas parameters through the entry's
    // scope "参数", and one another by code in dependency order.
    TCaInputCompParam& length = AddInputParam(*FAtlas, "L", "[斜长]*[参数!踏步数]");
    // Added after L, which needs it, so calculating in list order would fail. In dependency order
    // 斜长 is 260 * 2 = 520 and L is 520 * 12 = 6240.
    TCaInputCompParam& slope = AddInputParam(*FAtlas, "斜长", "[参数!踏步宽]*2");
    EXPECT_EQ(FAtlas->GetInputParamList().CalculateAll(), 0);
    EXPECT_DOUBLE_EQ(slope.GetValue().AsDouble(), 520);
    EXPECT_DOUBLE_EQ(length.GetValue().AsDouble(), 6240);

    // The entry answers the scope 参数 itself, hands out its input list for 图集 and knows no other
    // name here.
    EXPECT_EQ(FAtlas->GetNamespaceObject("参数"), FAtlas.get());
    EXPECT_EQ(FAtlas->GetNamespaceObject("图集"), &FAtlas->GetInputParamList());
    EXPECT_EQ(FAtlas->GetNamespaceObject("构件"), nullptr);
    // The input parameters pass their outer scopes to the entry.
    EXPECT_EQ(FAtlas->GetInputParamList().GetNamespaceObject("参数"), FAtlas.get());
}

TEST_F(Atlas, ParameterValuesAreRoundedToTheParameterPrecision)
{
    TCaAtlasParamList& params = FAtlas->GetAtlasParamList();
    // 12.3456 becomes 12.35, while text that is no number comes back unchanged. An unknown name
    // gives an empty text, not an error.
    EXPECT_EQ(params.GetParamValueText("梯板厚"), "12.35"); // two decimals without a project rule
    EXPECT_EQ(params.GetParamValueText("做法"), "见详图");
    EXPECT_EQ(params.GetParamValueText("无"), "");
    double value = 0;
    std::string unit, text;
    EXPECT_TRUE(FAtlas->GetVarValue("踏步宽", value, unit));
    EXPECT_DOUBLE_EQ(value, 260);
    // The parameter exists, but its value is no number, so it cannot serve as a variable.
    EXPECT_FALSE(FAtlas->GetVarValue("做法", value, unit));
    // Answers false and still fills in the text, so the return value alone does not tell whether
    // the parameter was found.
    EXPECT_FALSE(FAtlas->GetRuleText("做法", text));
    EXPECT_EQ(text, "见详图");

    EXPECT_EQ(params.FindParamByCode("n")->GetName(), "踏步数");
    // Codes are compared to the letter: "n" is found, "N" is not.
    EXPECT_EQ(params.FindParamByCode("N"), nullptr);
    EXPECT_EQ(params.FindParamByLabelHandle(13)->GetCode(), "h");
    // 21 is the handle of the steel row. Each list searches only its own entries, so the parameter
    // list does not find it.
    EXPECT_EQ(params.FindParamByLabelHandle(21), nullptr);
    EXPECT_EQ(FAtlas->GetSteelInfoList().FindByCadHandle(21)->GetSteelCode(), "下部钢筋");
}

TEST_F(Atlas, RoundTripsWithItsThreeLists)
{
    AddInputParam(*FAtlas, "xc", "[参数!踏步宽]*2");
    const std::string xml = kvld::test::Written(*FAtlas);
    // Finding the text at position 0 makes this a check of the beginning only. It fixes the order
    // of the attributes and of the lists: steel rows, atlas parameters, then the input parameters
    // checked below.
    EXPECT_EQ(xml.rfind("<Atlas NM=\"AT型楼梯\" CG=\"楼梯\" CADFN=\"AT.dwg\" AC=\"TCaStairBaseSteelAnalysis\">"
                        "<ICSILIST><ICSI ST=\"下部钢筋\" SE=\"B12@150\" LE=\"[参数!踏步宽]*[参数!踏步数]\" CE=\"\" "
                        "CADEH=\"21\" SB=\"\"/></ICSILIST>"
                        "<APLIST><AP ParamType=\"TCaAtlasParam\" PN=\"踏步宽\" PC=\"b\" PV=\"260\" CADEH=\"11\"/>",
                        0),
              0u)
        << xml;
    EXPECT_NE(xml.find("</APLIST><ICPLIST><ICP CD=\"xc\""), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaBaseAtlas>();
    AddAtlasParam(*read, "旧", "old", "1", 1); // the lists are emptied before they are read
    kvld::test::TElementHolder holder(*read, "Atlas");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(read->GetName(), "AT型楼梯");
    EXPECT_EQ(read->GetAtlasParamList().GetCount(), 4);
    EXPECT_EQ(read->GetAtlasParamList().EntryAt(0)->GetOwner(), &read->GetAtlasParamList());
    EXPECT_TRUE(read->Equals(FAtlas.get()));
    // Stricter than Equals, which passes over the handle: the written text contains it, so a
    // handle lost in reading would show here.
    EXPECT_EQ(kvld::test::Written(*read), xml);

    auto copy = kvld::MakeObject<TCaBaseAtlas>();
    copy->Assign(FAtlas.get());
    EXPECT_EQ(copy->GetName(), "AT型楼梯");
    EXPECT_TRUE(copy->Equals(FAtlas.get()));
    copy->GetAtlasParamList().EntryAt(0)->SetCadHandle(99); // the handle is not compared
    EXPECT_TRUE(copy->Equals(FAtlas.get()));
    // Unlike the handle, the value does take part in the comparison, so the copy now differs from
    // its source. The source itself keeps 260.
    copy->GetAtlasParamList().EntryAt(0)->SetValueText("270");
    EXPECT_FALSE(copy->Equals(FAtlas.get()));
}

TEST_F(Atlas, ParametersOfUnknownKindsAndBadHandlesAreReadSafely)
{
    auto list = kvld::MakeObject<TCaAtlasParamList>();
    kvld::test::TElementHolder holder(*list, "APLIST");
    ASSERT_TRUE(holder.Read(R"(<APLIST><AP ParamType="TCaAtlasParam" PN="踏步宽" PC="b" PV="260" CADEH="x"/>)"
                            R"(<AP ParamType="TCaNoSuchParam" PN="丢" PC="" PV="" CADEH="1"/>)"
                            R"(<AP ParamType="TCaAtlasParam" CADEH="5"/></APLIST>)"));
    // Three elements are read and two kept: the one of an unknown kind is dropped without failing
    // the read. The handle "x" is no number and becomes -1, and a missing name or code is simply
    // empty.
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->EntryAt(0)->GetCadHandle(), -1);
    EXPECT_EQ(list->EntryAt(1)->GetName(), "");
    EXPECT_EQ(list->EntryAt(1)->GetCadHandle(), 5);

    // A parameter without CADEH cannot be read.
    auto strict = kvld::MakeObject<TCaAtlasParamList>();
    kvld::test::TElementHolder strictHolder(*strict, "APLIST");
    EXPECT_FALSE(strictHolder.Read(R"(<APLIST><AP ParamType="TCaAtlasParam" PN="a"/></APLIST>)"));
}
