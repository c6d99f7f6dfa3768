#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldClassInfo.h"
#include "support/TestComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A beam component as the checker asks it: its kind, whether it is a
// multi-polygon master, and the support kind of the span it is asked for.
class TBeam : public kvld::test::TTestComponent, public ICaComponent, public ICaSteel {
public:
    TBeam(std::string Category, std::string Kind) : FCategory(std::move(Category)) { SubClass = std::move(Kind); }

    std::string GetCompCategory() const override { return FCategory; }
    std::string GetCompSubClass() override { return SubClass; }
    bool GetIsMultiPolygonMaster() override { return FMaster; }
    using TCaBaseComponent::GetIsMultiPolygonMaster;
    int GetSpanSupportKind(std::string_view Span) override
    {
        FAskedSpan = Span;
        return FSupportKind;
    }
    std::int32_t GetPolygonID() override { return FPolygonID; }

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    bool IsSeismic() override { return false; }
    std::string GetFoundationBeamKind() override { return {}; }
    double GetCoverThickness() override { return 0; }
    double GetBeamWidth() override { return 0; }
    bool IsTopCouplingBeam() override { return false; }
    void GetNetLengths(bool, std::vector<std::string>&) override {}
    void GetHiddenPillarEnds(bool&, bool&) override {}
    void GetJoinedEnds(bool&, bool&) override {}
    bool GetBeamLength(std::string_view, double&, std::string&) override { return false; }
    bool GetSpanNetLength(std::string_view, double&, std::string&) override { return false; }
    bool GetSpansLength(int, int, double&) override { return false; }
    double GetPolygonMinEndHeight(std::string_view) override { return 0; }
    double GetSpanSectionHeight(std::string_view) override { return 0; }
    TObject* GetSpanStartSupport(std::string_view) override { return nullptr; }
    TObject* GetSpanEndSupport(std::string_view) override { return nullptr; }
    int GetSpanStartSupportCode(std::string_view) override { return 0; }
    int GetSpanEndSupportCode(std::string_view) override { return 0; }
    double GetSpanStartSupportWidth(int) override { return 0; }
    double GetSpanEndSupportWidth(int) override { return 0; }
    bool GetSupportWidthAlongBeam(TObject*, double&) override { return false; }
    double GetWallLengthAtSpanEnd(int, std::string_view) override { return 0; }
    int GetSpanTopStep(std::string_view, std::string_view, double&, bool&) override { return 0; }
    int GetSpanBottomStep(std::string_view, std::string_view, double&, bool&) override { return 0; }
    bool CheckSpanContinuity(std::string_view, std::string_view, double&, bool&, bool) override { return false; }
    bool IsSpanEndAlongWall(std::string_view, bool) override { return false; }
    bool HasTorsionBars(std::string_view) override { return false; }

    std::string FCategory;
    bool FMaster = false;
    int FSupportKind = 0;
    std::int32_t FPolygonID = 0;
    std::string FAskedSpan;
};

// The trench section, known to the checker by its class name only.
const kvld::TClassInfo kTrenchInfo{"TCaTrenchAParameterizerShape", &TObject::StaticClassInfo(), nullptr, {}};

class TTrench : public TObject {
public:
    const kvld::TClassInfo& ClassInfo() const override { return kTrenchInfo; }
};

// The parameters of one shape's list, owned by Owner when one is given.
class TShapeParams {
public:
    explicit TShapeParams(TObject* Owner = nullptr) : FList(kvld::MakeObject<TCaParameterizeShapeParamList>())
    {
        if (Owner)
            FList->SetOwner(Owner);
    }
    TCaParameterizeShapeParam* Param(std::string_view Code)
    {
        if (!FList->FindParamByCode(Code))
            FList->AddParam(Code, Code, "500", "", ptNumber, etCanEditItem, "mm");
        return FList->FindParamByCode(Code);
    }

private:
    std::unique_ptr<TCaParameterizeShapeParamList> FList;
};

struct TResult {
    bool Accepted;
    std::string Message;
    std::string Text;
};

TResult Check(TCaParameterizeShapeParam* Param, TCaBaseComponent* Component, std::string Text)
{
    TCaShapeParamValidCheck check;
    std::string message = "old";
    const bool accepted = check.ValidateShapeParam(Param, Component, message, Text);
    return {accepted, message, Text};
}

constexpr const char* kRange = "请输入(0,200000]之间的数字!";
constexpr const char* kFormat = "截面格式仅支持[整数]或[整数/整数]";

} // namespace

TEST(ShapeParamValidCheck, OneValueIsAPositiveNumberUpTo200000)
{
    TShapeParams params;
    struct TCase {
        const char* Code;
        const char* Typed;
        bool Accepted;
        const char* Message;
        const char* Text;
    };
    const TCase cases[] = {
        {"b", " 0300 ", true, "", "300"},
        {"b", "200000", true, "", "200000"},
        {"b", "250.5", true, "", "250.5"},
        {"b", "0.5", true, "", "0.5"},
        {"b", "200000.01", false, kRange, "200000.01"},
        {"b", "0", false, kRange, "0"},
        {"b", "-5", false, kRange, "-5"},
        {"b", "abc", false, kRange, "abc"},
        {"h", "", false, "h不能为空！", ""},
        {"h", "   ", false, "h不能为空！", "   "},
        {"h", "600/400", false, kFormat, "600/400"}, // no component: one value
    };
    for (const TCase& c : cases) {
        const TResult result = Check(params.Param(c.Code), nullptr, c.Typed);
        EXPECT_EQ(result.Accepted, c.Accepted) << c.Typed;
        EXPECT_EQ(result.Message, c.Message) << c.Typed;
        EXPECT_EQ(result.Text, c.Text) << c.Typed << ": a refused text stays as typed";
    }
    const TResult none = Check(nullptr, nullptr, "500");
    EXPECT_FALSE(none.Accepted);
    EXPECT_EQ(none.Message, "old") << "no parameter leaves the message alone";
}

TEST(ShapeParamValidCheck, TwoValuesForFramedBeamHeightsAndFoundationBeams)
{
    TShapeParams params;
    TBeam framed("梁", "框架梁");
    TBeam roof("梁", "屋面框架梁");
    TBeam foundation("基础工程", "基础梁");
    kvld::test::TTestComponent plain;
    plain.SubClass = "基础梁";

    EXPECT_EQ(Check(params.Param("h"), &framed, "600/400").Text, "600/400");
    EXPECT_TRUE(Check(params.Param("h"), &roof, "0600/ 400").Accepted);
    EXPECT_EQ(Check(params.Param("h"), &roof, "0600/ 400").Text, "600/400") << "both halves normalised";
    EXPECT_EQ(Check(params.Param("b"), &framed, "600/400").Message, "b不能包含特殊符号，请重新输入！");
    EXPECT_TRUE(Check(params.Param("b"), &foundation, "600/400").Accepted) << "any code of a foundation beam";
    EXPECT_EQ(Check(params.Param("h"), &plain, "600/400").Message, "h不能包含特殊符号，请重新输入！")
        << "a component without the component face";
    EXPECT_EQ(Check(params.Param("h"), &framed, "600/400/200").Message, kFormat);
    EXPECT_EQ(Check(params.Param("h"), &framed, "600/").Message, "h不能为空！");
    EXPECT_EQ(Check(params.Param("h"), &framed, "600/0").Message, kRange);

    TCaShapeParamValidCheck check;
    EXPECT_TRUE(check.AllowsTwoValues("H", &framed));
    framed.FMaster = true;
    EXPECT_FALSE(check.AllowsTwoValues("h", &framed)) << "a multi-polygon master keeps one height";
    foundation.FMaster = true;
    EXPECT_TRUE(check.AllowsTwoValues("b", &foundation));
    EXPECT_FALSE(check.AllowsTwoValues("h", nullptr));
    TBeam ring("梁", "圈梁");
    EXPECT_FALSE(check.AllowsTwoValues("h", &ring));
    TBeam wallBeam("墙", "框架梁");
    EXPECT_FALSE(check.AllowsTwoValues("h", &wallBeam)) << "only beams of category 梁";
}

TEST(ShapeParamValidCheck, ACantileverIsNotHigherAtItsFreeEnd)
{
    TShapeParams params;
    TBeam beam("梁", "非框架梁");
    beam.FPolygonID = 2;
    for (const int kind : {1, 2}) {
        beam.FSupportKind = kind;
        const TResult higher = Check(params.Param("h"), &beam, "400/600");
        EXPECT_FALSE(higher.Accepted) << kind;
        EXPECT_EQ(higher.Message, "挑梁末端高度不能大于支座端高度，请重新输入!");
        EXPECT_EQ(beam.FAskedSpan, "3") << "the span of the polygon number + 1";
        EXPECT_TRUE(Check(params.Param("h"), &beam, "600/600").Accepted) << "equal heights";
        EXPECT_TRUE(Check(params.Param("h"), &beam, "600/400").Accepted);
    }
    for (const int kind : {0, 3}) {
        beam.FSupportKind = kind;
        EXPECT_TRUE(Check(params.Param("h"), &beam, "400/600").Accepted) << kind;
    }
}

TEST(ShapeParamValidCheck, TrenchOpeningsMayBeZeroAsTyped)
{
    TTrench trench;
    TShapeParams trenchParams(&trench);
    EXPECT_EQ(Check(trenchParams.Param("b3"), nullptr, "0").Text, "0");
    const TResult zeros = Check(trenchParams.Param("b1"), nullptr, "00");
    EXPECT_TRUE(zeros.Accepted);
    EXPECT_EQ(zeros.Text, "00") << "not normalised";
    EXPECT_TRUE(Check(trenchParams.Param("b4"), nullptr, "0").Accepted);
    EXPECT_EQ(Check(trenchParams.Param("b2"), nullptr, "0").Message, kRange);
    EXPECT_EQ(Check(trenchParams.Param("b3"), nullptr, "0300").Text, "300") << "other values are checked";

    TShapeParams other;
    EXPECT_EQ(Check(other.Param("b3"), nullptr, "0").Message, kRange) << "only the trench";

    // The dig-shape check knows no trench rule.
    auto digs = kvld::MakeObject<TCaCompDigShapeParamList>();
    digs->AddParam("b3", "b3", "0", "", ptNumber, etCanEditItem, "mm");
    TCaShapeParamValidCheck check;
    std::string message;
    std::string text = "0";
    EXPECT_FALSE(check.ValidateDigShapeParam(digs->FindParamByCode("b3"), nullptr, message, text));
    EXPECT_EQ(message, kRange);
    text = "0120";
    EXPECT_TRUE(check.ValidateDigShapeParam(digs->FindParamByCode("b3"), nullptr, message, text));
    EXPECT_EQ(text, "120");
}

TEST(ShapeParamValidCheck, AppendsTableMessagesAndServesTheProgram)
{
    std::string message = "b";
    TCaShapeParamValidCheck::AppendMessage(0, message);
    EXPECT_EQ(message, "b不能为空！");
    message = "x";
    TCaShapeParamValidCheck::AppendMessage(6, message);
    EXPECT_EQ(message, "x挑梁末端高度不能大于支座端高度，请重新输入!");
    for (const int index : {7, -1}) {
        message = "x";
        TCaShapeParamValidCheck::AppendMessage(index, message);
        EXPECT_EQ(message, "输入有误！");
    }
    TCaShapeParamValidCheck& shared = kvld::ShapeParamValidCheck();
    EXPECT_EQ(&shared, &kvld::ShapeParamValidCheck()) << "one checker for the program";
}
