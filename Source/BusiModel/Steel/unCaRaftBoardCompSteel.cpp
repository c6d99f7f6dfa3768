#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>
#include <cmath>
#include <span>
#include <vector>

KVLD_DEFINE_CLASS(TCaRaftBoardCompTopSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaRaftBoardCompTopSteel>, {})
KVLD_DEFINE_CLASS(TCaRaftBoardCompBottomSteel, TCaRaftBoardCompTopSteel,
                  kvld::NewModelObject<TCaRaftBoardCompBottomSteel>, {})
KVLD_DEFINE_CLASS(TCaRaftBoardCompMiddleSteel, TCaRaftBoardCompTopSteel,
                  kvld::NewModelObject<TCaRaftBoardCompMiddleSteel>, {})
KVLD_DEFINE_CLASS(TCaSpanRaftBoardCompSteel, TCaSpanBoardCompSteel, kvld::NewModelObject<TCaSpanRaftBoardCompSteel>,
                  {})

namespace {

bool IsPlainLayerCode(const std::string& Code) { return Code == "面筋" || Code == "底筋" || Code == "中间层筋"; }

} // namespace

// ---- Raft top, bottom and middle bars -------------------------------------------------------

TCaRaftBoardCompTopSteel::TCaRaftBoardCompTopSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("筏板");
}

TCaRaftBoardCompBottomSteel::TCaRaftBoardCompBottomSteel() { SetCompSteelType("底筋"); }

TCaRaftBoardCompMiddleSteel::TCaRaftBoardCompMiddleSteel() { SetCompSteelType("中间层筋"); }

void TCaRaftBoardCompTopSteel::SetAnalysisLine(double X1, double Y1, double X2, double Y2)
{
    const GLineSeg line = kvld::OrderedBarLine(X1, Y1, X2, Y2);
    FSX2 = line.P0.X;
    FSY2 = line.P0.Y;
    FEX2 = line.P1.X;
    FEY2 = line.P1.Y;
}

void TCaRaftBoardCompTopSteel::MoveAnalysisLine(double CX, double CY, double Angle, double DX, double DY)
{
    const GPointF start = kvld::RotateAndMove({FSX2, FSY2}, CX, CY, Angle, DX, DY);
    const GPointF end = kvld::RotateAndMove({FEX2, FEY2}, CX, CY, Angle, DX, DY);
    FSX2 = start.X;
    FSY2 = start.Y;
    FEX2 = end.X;
    FEY2 = end.Y;
}

GPointF TCaRaftBoardCompTopSteel::CoverPoint(bool Start) const
{
    return Start ? GPointF{FSX2, FSY2} : GPointF{FEX2, FEY2};
}

bool TCaRaftBoardCompTopSteel::EndProbes(bool Left, GPointF& Beyond, GPointF& Back, bool& AlongX)
{
    TCaBoardSteelComponent* owner = BoardOwner();
    TArrayGPointF points;
    if (!owner || !owner->GetSteelPoints(points))
        return false;
    double angle = GetSegmentAngle({points[0], points[1]});
    if (angle > 180)
        angle -= 180;
    angle = std::floor(angle);
    AlongX = angle == 0 || angle == 180;
    Beyond = Left ? GPointF{FSX2, FSY2} : GPointF{FEX2, FEY2};
    Back = Beyond;
    const double step = Left ? -30 : 30;
    (AlongX ? Beyond.X : Beyond.Y) += step;
    (AlongX ? Back.X : Back.Y) -= step;
    return true;
}

std::string TCaRaftBoardCompTopSteel::AnalyseEnd(bool Left)
{
    TCaBoardSteelComponent* owner = BoardOwner();
    GPointF point;
    GPointF back;
    bool alongX = false;
    if (!owner || !EndProbes(Left, point, back, alongX))
        return "无";
    std::string kind = "无";
    bool hit = false;
    double width = 0;
    owner->AnalyseRaftBarEnd(this, point, kind, hit, width, alongX, GetCompSteelType());
    (Left ? FLeftSupportWidth : FRightSupportWidth) = width;
    (Left ? FLeftSupportHit : FRightSupportHit) = hit;
    return kind;
}

std::string TCaRaftBoardCompTopSteel::AnalyseLeftEnd() { return AnalyseEnd(true); }

bool TCaRaftBoardCompTopSteel::StepAt(bool Left, kvld::TRaftStep& Step, bool& AtBeam)
{
    AtBeam = false;
    TCaBoardSteelComponent* owner = BoardOwner();
    GPointF beyond;
    GPointF back;
    bool alongX = false;
    if (!owner || !EndProbes(Left, beyond, back, alongX))
        return false;
    if (owner->FindRaftStep(back, beyond, Step))
        return true;
    // A beam on the step line leaves the bars at its face: the neighbour
    // lies past its width.
    const double width = owner->FoundationBeamWidthAt(beyond);
    if (width <= 0)
        return false;
    (alongX ? beyond.X : beyond.Y) += Left ? -width : width;
    AtBeam = owner->FindRaftStep(back, beyond, Step);
    return AtBeam;
}

double TCaRaftBoardCompTopSteel::LayerDropAt(bool Left)
{
    kvld::TRaftStep step;
    bool atBeam = false;
    if (Is<TCaRaftBoardCompMiddleSteel>() || !StepAt(Left, step, atBeam))
        return 0;
    return Is<TCaRaftBoardCompBottomSteel>() ? step.BottomDrop : step.TopDrop;
}

bool TCaRaftBoardCompTopSteel::IsStepAtBeam(bool Left)
{
    kvld::TRaftStep step;
    bool atBeam = false;
    return HasStepAt(Left) && StepAt(Left, step, atBeam) && atBeam;
}

// Levels within half a millimetre are one level.
bool TCaRaftBoardCompTopSteel::HasStepAt(bool Left) { return std::fabs(LayerDropAt(Left)) > 0.5; }

bool TCaRaftBoardCompTopSteel::IsHighAtStep(bool Left) { return LayerDropAt(Left) > 0.5; }

bool TCaRaftBoardCompTopSteel::StepVariable(std::string_view Name, double& Value)
{
    if (Name != "左高差" && Name != "右高差")
        return false;
    const double drop = std::fabs(LayerDropAt(Name == "左高差"));
    Value = drop > 0.5 ? drop : 0;
    return true;
}

bool TCaRaftBoardCompTopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (!StepVariable(Name, Value))
        return TCaBoardCompTopSteel::GetVariableValue(Name, Value, Unit);
    Unit = "mm";
    return true;
}

bool TCaRaftBoardCompTopSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!StepVariable(Name, value))
        return TCaBoardCompTopSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaRaftBoardCompTopSteel::AnalyseRightEnd() { return AnalyseEnd(false); }

double TCaRaftBoardCompTopSteel::GetInnerLength()
{
    double length = PlanInnerLength();
    if (IsPlainLayerCode(GetCode())) {
        if (FLeftSupportHit)
            length += FLeftSupportWidth / 2;
        if (FRightSupportHit)
            length += FRightSupportWidth / 2;
    }
    return length;
}

bool TCaRaftBoardCompTopSteel::GetBoardAnchorLength(double& Value)
{
    TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner) {
        Value = 0;
        return true;
    }
    return AnchorFromText(owner->GetSteelParamResult(GetIFT() ? "钢筋锚固" : "钢筋锚固2"), Value);
}

// ---- Spanning raft bar ----------------------------------------------------------------------

TCaSpanRaftBoardCompSteel::TCaSpanRaftBoardCompSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("跨筏板主筋");
    SetCompSteelType("跨筏板主筋");
}

void TCaSpanRaftBoardCompSteel::SetLeftSupportWidth(double Value)
{
    if (Value > 0)
        FLeftSupportWidth = Value;
}

void TCaSpanRaftBoardCompSteel::SetRightSupportWidth(double Value)
{
    if (Value > 0)
        FRightSupportWidth = Value;
}

void TCaSpanRaftBoardCompSteel::SetSteelLine(double X1, double Y1, double X2, double Y2)
{
    TCaBaseBoardCompSteel::SetSteelLine(X1, Y1, X2, Y2);
}

double TCaSpanRaftBoardCompSteel::GetBarSupportWidth(bool IsLeft)
{
    const double own = IsLeft ? FLeftSupportWidth : FRightSupportWidth;
    return own > 0 ? own : TCaSpanBoardCompSteel::GetBarSupportWidth(IsLeft);
}

std::string TCaSpanRaftBoardCompSteel::GetOverlapFormula()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner || !owner->GetSupportsFound())
        return {};
    const bool start = owner->GetStartSupported();
    const bool end = owner->GetEndSupported();
    if (start && end)
        return "[单筋!板内净长]+[单筋!lae]+[单筋!lae]";
    if (!start && !end)
        return {};
    // One supported end: the other side's dimension reaches into the support.
    const std::string far = start ? "右" : "左";
    const std::string near = start ? "左" : "右";
    if (!owner->GetOnOutline())
        return "[单筋!板内净长]+[单筋!lae]+[单筋!" + far + "标注]+[单筋!" + far + "弯折长]";
    const std::string position = owner->GetSteelParamResult("标注长度位置");
    std::string width;
    if (owner->GetCrossSupport() && position == "支座内边线")
        width = "-[单筋!" + near + "支座宽]";
    else if (owner->GetCrossSupport() && position == "支座中心线")
        width = "-[单筋!" + near + "支座宽]*0.5";
    else if (position != "支座外边线" && owner->GetCrossSupport())
        return {};
    std::string formula = "[单筋!" + far + "标注]" + width + "+[单筋!lae]+[单筋!" + far + "弯折长]";
    if (owner->GetParallelBeam())
        formula += "+[单筋!" + near + "弯折长]";
    return formula;
}

std::string TCaSpanRaftBoardCompSteel::GetBendPicNum()
{
    const bool left = GetLeftBendLength() > 0;
    const bool right = GetRightBendLength() > 0;
    if (left && right)
        return "2001";
    if (left)
        return "1001";
    return right ? "1006" : "0001";
}

bool TCaSpanRaftBoardCompSteel::BuildSteelFormula()
{
    TCaBoardSteelComponent* owner = BoardOwner();
    if (!owner)
        return false;
    const bool ift = GetIFT();
    owner->SetBarAnchorE(kvld::BarAnchorLengthE(*this));
    owner->PrepareSupports(GetStartPoint(), GetEndPoint());
    SetLeftSupportWidth(RoundToDigit(owner->GetStartSupportWidth(), 0));
    SetRightSupportWidth(RoundToDigit(owner->GetEndSupportWidth(), 0));
    std::string formula =
        owner->GetSupportsFound()
            ? GetOverlapFormula()
            : "[单筋!左标注]+[单筋!左弯折长]+[单筋!板内净长]+[单筋!右标注]+[单筋!右弯折长]";
    std::string picture = GetBendPicNum();
    if (GetSteelLevel() == "A" && !formula.empty()) {
        formula += "+12.5*[单筋!d]";
        if (!picture.empty())
            picture = kvld::RaisePicNumForHook(picture);
    }
    SetIFT(ift);
    SetSteelFormula(formula);
    SetSteelPicNum(picture);
    return formula.find("板内净长") == std::string::npos || GetInnerLength() >= 0;
}

std::string TCaSpanRaftBoardCompSteel::CleanMathFormula() const { return kvld::CleanZeroTerms(GetSteelMathFormula()); }

namespace kvld {

namespace {

// The first run of figures and points of a term; no value when it has none.
bool FirstNumber(std::string_view Term, double& Value)
{
    const std::size_t from = Term.find_first_of("0123456789.");
    if (from == std::string_view::npos)
        return false;
    const std::size_t to = Term.find_first_not_of("0123456789.", from);
    return TryStrToFloat(Term.substr(from, to == std::string_view::npos ? Term.npos : to - from), Value);
}

bool StartsWithFactor(std::string_view Term)
{
    return Term.starts_with('*') || Term.starts_with('/') || Term.starts_with("×");
}

} // namespace

std::string CleanZeroTerms(std::string_view MathFormula)
{
    // Each kept term with its closing ">" (the last may have none).
    std::vector<std::string> kept;
    bool afterZero = false;
    std::size_t from = 0;
    while (from < MathFormula.size()) {
        const std::size_t close = MathFormula.find('>', from);
        const std::size_t end = close == std::string_view::npos ? MathFormula.size() : close + 1;
        std::string term(MathFormula.substr(from, end - from));
        from = end;
        if (afterZero && StartsWithFactor(term)) {
            // The factor multiplied the value just left out.
            const std::size_t sign = term.find_first_of("+-", 1);
            term = sign == std::string::npos ? std::string() : term.substr(sign);
            if (term.empty() || term == ">")
                continue;
        }
        afterZero = false;
        double value = 0;
        if (FirstNumber(term, value) && std::fabs(value) <= 1e-8) {
            afterZero = true;
            if (term.starts_with('*') || term.starts_with("×")) {
                // A zero factor leaves out the product it ends: cut the
                // result back to before that product's additive term.
                while (!kept.empty() && StartsWithFactor(kept.back()))
                    kept.pop_back();
                if (!kept.empty())
                    kept.pop_back();
            }
            continue;
        }
        kept.push_back(std::move(term));
    }
    std::string result;
    for (const std::string& term : kept)
        result += term;
    if (result.starts_with('+'))
        result.erase(0, 1);
    return result;
}

std::string RaisePicNumForHook(std::string_view PicNum)
{
    if (PicNum.size() < 2 || !std::isdigit(static_cast<unsigned char>(PicNum[1])))
        return std::string(PicNum);
    return std::string(1, PicNum[0]) + std::to_string(PicNum[1] - '0' + 2) + std::string(PicNum.substr(2));
}

} // namespace kvld

// ---- Status ---------------------------------------------------------------------------------

void TCaRaftBoardCompSteelStatus::GetRaftBoardSteelStatus(TCaBaseCompSteel* Steel, std::string_view VarName,
                                                          std::string& Value, bool IsLeft, std::string_view)
{
    Value.clear();
    if (!Steel)
        return;
    if (VarName == "长度类型") {
        Value = "端点长度";
    } else if (VarName == "钢筋类型") {
        if (dynamic_cast<TCaRaftBoardCompMiddleSteel*>(Steel))
            Value = "中间层筋";
        else if (dynamic_cast<TCaRaftBoardCompBottomSteel*>(Steel))
            Value = "底筋";
        else if (dynamic_cast<TCaRaftBoardCompTopSteel*>(Steel))
            Value = "面筋";
    } else if (VarName == "相交构件") {
        auto* raft = dynamic_cast<TCaRaftBoardCompTopSteel*>(Steel);
        Value = !raft ? "无" : IsLeft ? raft->AnalyseLeftEnd() : raft->AnalyseRightEnd();
    } else if (VarName == "是否变截面") {
        auto* raft = dynamic_cast<TCaRaftBoardCompTopSteel*>(Steel);
        Value = raft && raft->HasStepAt(IsLeft) ? "是" : "否";
    } else if (VarName == "是否有梁") {
        auto* board = dynamic_cast<TCaBaseBoardCompSteel*>(Steel);
        const bool supported = board && (IsLeft ? board->HasLeftSupport() : board->HasRightSupport());
        // Asked at a step only: a foundation beam on the step line is its beam.
        auto* raft = dynamic_cast<TCaRaftBoardCompTopSteel*>(Steel);
        Value = supported || (raft && raft->IsStepAtBeam(IsLeft)) ? "是" : "否";
    }
}

// ---- Registration ---------------------------------------------------------------------------

namespace {

struct TBarRow {
    const kvld::TClassInfo& FClass;
    std::string_view FKind;
};

std::span<const TBarRow> BoardBars()
{
    static const TBarRow kRows[] = {
        {TCaBoardCompTopSteel::StaticClassInfo(), "面筋"},
        {TCaBoardCompBottomSteel::StaticClassInfo(), "底筋"},
        {TCaBoardCompMiddleSteel::StaticClassInfo(), "中间层筋"},
        {TCaBoardCompBearingSteel::StaticClassInfo(), "负筋"},
        {TCaSpanBoardCompSteel::StaticClassInfo(), "跨板受力筋"},
        {TCaBoardCompOpeningSteel::StaticClassInfo(), "洞口补强筋"},
    };
    return kRows;
}

std::span<const TBarRow> RaftBars()
{
    static const TBarRow kRows[] = {
        {TCaRaftBoardCompTopSteel::StaticClassInfo(), "面筋"},
        {TCaRaftBoardCompBottomSteel::StaticClassInfo(), "底筋"},
        {TCaRaftBoardCompMiddleSteel::StaticClassInfo(), "中间层筋"},
        {TCaSpanRaftBoardCompSteel::StaticClassInfo(), "跨筏板主筋"},
    };
    return kRows;
}

} // namespace

void RegisterBoardCompSteelClasses()
{
    for (const TBarRow& row : BoardBars())
        TCaBoardCompSteelFactory::GetInstance().RegisterClass(row.FClass, row.FKind);
    for (const TBarRow& row : RaftBars())
        TCaRaftBoardCompSteelFactory::GetInstance().RegisterClass(row.FClass, row.FKind);
}

void UnregisterBoardCompSteelClasses()
{
    for (const TBarRow& row : BoardBars())
        TCaBoardCompSteelFactory::GetInstance().UnregisterClass(row.FKind);
    for (const TBarRow& row : RaftBars())
        TCaRaftBoardCompSteelFactory::GetInstance().UnregisterClass(row.FKind);
}
