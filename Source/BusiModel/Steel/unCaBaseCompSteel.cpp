#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/kvldFormulaValue.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldFormulaText.h"
#include "BusiModel/Steel/kvldSectionDelta.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

using B = TCaBaseCompSteel;

constexpr const char* kSteelOwnerNames[] = {"soSystem", "soParamShape", "soOther", "soUser"};
constexpr const char* kSteelTypeNames[] = {"sstLong", "sstHoop"};

// The bar's published properties: summaries, reports and steel grids read them
// by name.
const kvld::TPropInfo kCompSteelProps[] = {
    kvld::Prop<&B::GetCompSubClass, &B::SetCompSubClass>("CompSubClass"),
    kvld::Prop<&B::GetSummaryIDPath, &B::SetSummaryIDPath>("SummaryIDPath"),
    kvld::Prop<&B::GetSteelIndex, &B::SetSteelIndex>("SteelIndex"),
    kvld::Prop<&B::GetSteelSidePositon, &B::SetSteelSidePositon>("SteelSidePositon"),
    kvld::Enum(kvld::Prop<&B::GetSteelOwner, &B::SetSteelOwner>("SteelOwner"), "TSteelOwner", kSteelOwnerNames),
    kvld::Prop<&B::GetSteelSerialNo, &B::SetSteelSerialNo>("SteelSerialNo"),
    kvld::Prop<&B::GetSteelDiameter, &B::SetSteelDiameter>("SteelDiameter"),
    kvld::Prop<&B::GetSteelLevel, &B::SetSteelLevel>("SteelLevel"),
    kvld::Prop<&B::GetSteelPicNum, &B::SetSteelPicNum>("SteelPicNum"),
    kvld::Prop<&B::GetLeftPicNo, &B::SetLeftPicNo>("LeftPicNo"),
    kvld::Prop<&B::GetRightPicNo, &B::SetRightPicNo>("RightPicNo"),
    kvld::Prop<&B::GetSteelFormula, &B::SetSteelFormula>("SteelFormula"),
    kvld::Prop<&B::GetSteelMathFormula, &B::SetSteelMathFormula>("SteelMathFormula"),
    kvld::Prop<&B::GetMathExprWithoutNote, &B::SetMathExprWithoutNote>("MathExprWithoutNote"),
    kvld::Prop<&B::GetSteelFormulaDescribe, &B::SetSteelFormulaDescribe>("SteelFormulaDescribe"),
    kvld::Prop<&B::GetSteelLength, &B::SetSteelLength>("SteelLength"),
    kvld::Prop<&B::GetSteelLengthUnit, &B::SetSteelLengthUnit>("SteelLengthUnit"),
    kvld::Prop<&B::GetSteelJoinCount, &B::SetSteelJoinCount>("SteelJoinCount"),
    kvld::Prop<&B::GetSteelAnchorCount, &B::SetSteelAnchorCount>("SteelAnchorCount"),
    kvld::Prop<&B::GetSteelProportion, &B::SetSteelProportion>("SteelProportion"),
    kvld::Prop<&B::GetSteelWeight, &B::SetSteelWeight>("SteelWeight"),
    kvld::Prop<&B::GetSteelWeightUnit, &B::SetSteelWeightUnit>("SteelWeightUnit"),
    kvld::Prop<&B::GetSteelRadical, &B::SetSteelRadical>("SteelRadical"),
    kvld::Prop<&B::GetSteelJoinType, &B::SetSteelJoinType>("SteelJoinType"),
    kvld::Prop<&B::GetSteelAnchorType, &B::SetSteelAnchorType>("SteelAnchorType"),
    kvld::Prop<&B::GetSteelJoin, &B::SetSteelJoin>("SteelJoin"),
    kvld::Enum(kvld::Prop<&B::GetSteelType, &B::SetSteelType>("SteelType"), "TSingleSteelType", kSteelTypeNames),
    kvld::Prop<&B::GetCompSteelType>("CompSteelType"),
    kvld::Prop<&B::GetFloorNumStr>("FloorNumStr"),
    kvld::Prop<&B::GetSteelTypeChs>("SteelTypeChs"),
    kvld::Prop<&B::GetSteelBelong, &B::SetSteelBelong>("SteelBelong"),
    kvld::Prop<&B::GetSteelMaterialType, &B::SetSteelMaterialType>("SteelMaterialType"),
    kvld::Prop<&B::GetGened, &B::SetGened>("Gened"),
    kvld::Prop<&B::GetIsSlant>("IsSlant"),
    kvld::Prop<&B::GetIsPegSteel>("IsPegSteel"),
    kvld::Prop<&B::GetFloorType>("FloorType"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseCompSteel, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseCompSteel>, kCompSteelProps)

namespace {

std::string UpperAscii(std::string_view Text) { return kvld::UpperCase(Text); }

} // namespace

std::string SteelGradeDisplayName(std::string_view Level)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNames{{
        {"A", "HPB300(A)"},
        {"B", "HRB335(B)"},
        {"C", "HRB400(C)"},
        {"D", "RRB400(D)"},
        {"E", "HRB500(E)"},
        {"BF", "HRBF335(BF)"},
        {"CF", "HRBF400(CF)"},
        {"EF", "HRBF500(EF)"},
    }};
    for (const auto& [letter, name] : kNames)
        if (letter == Level)
            return std::string(name);
    return {};
}

TCaBaseCompSteel::TCaBaseCompSteel()
{
    FSectionShapeList.SetOwner(this);
    FSteelPosition.SetOwner(this);
    // Kept once: every bar made starts from the same values.
    static const kvld::TSharedText mm("mm"), kg("kg"), noRadical("0"), joint("直螺纹连接"),
        anchorage("穿孔塞焊锚板"), material("普通钢筋");
    FSteelLengthUnit = mm;
    FSteelWeightUnit = kg;
    FSteelRadical = noRadical;
    FSteelJoinType = joint;
    FSteelAnchorType = anchorage;
    FSteelMaterialType = material;
}

TCaBaseCompSteel::~TCaBaseCompSteel() = default;

// ---- Properties ------------------------------------------------------------------------------

void TCaBaseCompSteel::SetSummaryIDPath(std::string_view Value) { FSummaryIDPath = Value; }

std::string TCaBaseCompSteel::GetMathExprWithoutNote() const
{
    return FSteelOwner == soUser ? FSteelMathFormula.str() : FMathExprWithoutNote.str();
}

double TCaBaseCompSteel::Rounded(double Value, std::string_view Unit) const
{
    // The precision rule is the project's; reading it writes nothing.
    const int digit = const_cast<TCaBaseCompSteel*>(this)->GetPrecision("ParamValue", Unit);
    return RoundToDigit(Value, static_cast<std::int8_t>(digit));
}

double TCaBaseCompSteel::GetSteelLength() const { return Rounded(FSteelLength, FSteelLengthUnit.view()); }

void TCaBaseCompSteel::SetSteelLength(double Value) { FSteelLength = Rounded(Value, FSteelLengthUnit.view()); }

double TCaBaseCompSteel::GetSteelWeight() const { return Rounded(FSteelWeight, FSteelWeightUnit.view()); }

void TCaBaseCompSteel::SetSteelWeight(double Value) { FSteelWeight = Rounded(Value, FSteelWeightUnit.view()); }

// ---- Owner chain -----------------------------------------------------------------------------

TCaBaseComponent* TCaBaseCompSteel::GetComponent() const { return kvld::OwningComponent(*this); }

TCaBaseSingleSteelList* TCaBaseCompSteel::GetOwnerList() const
{
    return dynamic_cast<TCaBaseSingleSteelList*>(GetOwner());
}

std::string TCaBaseCompSteel::GetFloorNumStr() const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component && component->GetFloor() ? component->GetFloorNo() : std::string();
}

std::string TCaBaseCompSteel::GetFloorType() const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component ? component->GetCompFloorType() : std::string();
}

bool TCaBaseCompSteel::GetIsPegSteel() const
{
    const TCaBaseComponent* component = GetComponent();
    return component && component->GetCompCategory().find("桩") != std::string::npos;
}

int TCaBaseCompSteel::GetComponentFloorNum()
{
    TCaBaseComponent* component = GetComponent();
    return component ? component->GetFloorNum() : 1;
}

// ---- Display ---------------------------------------------------------------------------------

std::string TCaBaseCompSteel::GetDispCode() const
{
    return FSteelOwner == soUser ? GetCode() : GetCode() + std::to_string(FSteelIndex);
}

std::string TCaBaseCompSteel::GetTypeAndDiameterText() const
{
    return SteelGradeDisplayName(FSteelLevel.view()) + "(" + FSteelDiameter.str() + ")";
}

std::string TCaBaseCompSteel::GetSpanName(std::string_view SpanNo) const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    std::int32_t span = 0;
    kvld::TryStrToInt(SpanNo, span);
    if (!component)
        return std::to_string(span) + "跨";
    const int kind = component->GetSpanSupportKind(SpanNo);
    if (component->GetChildCount() < 1)
        return kind == 1 || kind == 2 ? "纯悬挑" : "1跨";
    if (kind == 1)
        return "左悬挑";
    if (kind == 2)
        return "右悬挑";
    const bool firstIsCantilever = component->GetSpanSupportKind("1") != 0;
    return std::to_string(firstIsCantilever ? span - 1 : span) + "跨";
}

// ---- Steel summary ---------------------------------------------------------------------------

TCaSteelSummary* TCaBaseCompSteel::GetSummary()
{
    // Looked up every time through the project's ID registry: a line that was
    // freed is never reached through a kept pointer.
    if (FSummaryIDPath.view().empty())
        return nullptr;
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    return root ? dynamic_cast<TCaSteelSummary*>(root->FindByIDPath(FSummaryIDPath.view())) : nullptr;
}

void TCaBaseCompSteel::RemoveFromSummary()
{
    if (TCaSteelSummary* summary = GetSummary()) {
        summary->RemoveSteel(this);
        FSummaryIDPath = "";
    }
}

// ---- Section shapes --------------------------------------------------------------------------

void TCaBaseCompSteel::BuildSectionShapes()
{
    if (GetShapesBuilt())
        return;
    SetShapesBuilt(true);
    FBuilding = true;
    try {
        FSectionShapeList.BuildShapes();
    } catch (...) {
        FBuilding = false;
        throw;
    }
    FBuilding = false;
}

// ---- Variables -------------------------------------------------------------------------------

double TCaBaseCompSteel::DiameterValue(std::string_view Diameter) const
{
    double value = 0;
    return kvld::TryStrToFloat(Diameter.empty() ? FSteelDiameter.view() : Diameter, value) ? value : 0;
}

int TCaBaseCompSteel::Evaluate(std::string_view Formula, kvld::TVariant& Value)
{
    std::unique_ptr<TCaExpr> expr = kvld::MakeUnrecorded<TCaExpr>();
    return kvld::EvaluateFormula(*expr, Formula, this, {}, Value);
}

double TCaBaseCompSteel::GetBendLength() { return EvaluateBendFormula(GetBendLengthText()); }

double TCaBaseCompSteel::EvaluateBendFormula(std::string_view Formula)
{
    std::string text = kvld::WithEvaluatorCalls(kvld::UpperCase(Formula));
    if (text.empty())
        return 0;
    // Each step leaves only lower-case names behind, so no later step meets
    // the names an earlier one wrote.
    kvld::ReplaceFormulaName(text, "D", "[单筋!d]");
    kvld::ReplaceFormulaName(text, "LAE", "[单筋!lae]");
    kvld::ReplaceFormulaName(text, "LABE", "[单筋!labe]");
    kvld::TVariant value;
    return Evaluate(text, value) == 0 ? value.AsDouble() : 0;
}

namespace {

// The drawn outlines of the bar's component and of the other one; false when
// either has no drawn shape.
bool DrawnOutlines(TCaBaseComponent* Own, TCaBaseComponent* Other, std::vector<GPointF>& OwnOutline,
                   std::vector<GPointF>& OtherOutline)
{
    auto* own = dynamic_cast<TCaComponent*>(Own);
    auto* other = dynamic_cast<TCaComponent*>(Other);
    TCaDigitizerShape* ownShape = own ? own->GetDrawnShape() : nullptr;
    TCaDigitizerShape* otherShape = other ? other->GetDrawnShape() : nullptr;
    if (!ownShape || !otherShape)
        return false;
    OwnOutline = ownShape->GetOutlinePoints();
    OtherOutline = otherShape->GetOutlinePoints();
    return true;
}

} // namespace

double TCaBaseCompSteel::GetSectionDelta(TCaBaseComponent* Other)
{
    std::vector<GPointF> own;
    std::vector<GPointF> other;
    if (!DrawnOutlines(GetComponent(), Other, own, other))
        return 0;
    const GPointF position{FSteelPosition.GetDX(), FSteelPosition.GetDY()};
    const double d = DiameterValue({});
    return kvld::SameText(GetCompSteelType(), "角筋") ? kvld::CornerSectionDelta(own, other, position, d)
                                                     : kvld::SideSectionDelta(own, other, position, d);
}

bool TCaBaseCompSteel::GetFartherCornerEdge(TCaBaseComponent* Other, int& First, int& Second)
{
    std::vector<GPointF> own;
    std::vector<GPointF> other;
    return DrawnOutlines(GetComponent(), Other, own, other) &&
           kvld::FartherCornerEdge(own, other, {FSteelPosition.GetDX(), FSteelPosition.GetDY()}, DiameterValue({}),
                                   First, Second);
}

// The section difference to the first component above (Above) or the first
// pillar below; false without an owning component (the value stays).
bool TCaBaseCompSteel::NeighbourDelta(bool Above, double& Value)
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    if (!component)
        return false;
    TCaComponent* other = Above ? component->GetFirstAboveComp() : component->FindBelowCompByCategory("柱");
    Value = other ? GetSectionDelta(other) : 0;
    return true;
}

// Known: the name is one of the item's own; Value its number.
bool TCaBaseCompSteel::AnswerVariable(std::string_view Name, double& Value, bool& Known)
{
    Known = true;
    if (kvld::SameText(Name, "直径") || kvld::SameText(Name, "d")) {
        Value = DiameterValue(GetSideDiameter(FSide));
    } else if (kvld::SameText(Name, "搭接长度")) {
        Value = GetJointLapLength({});
    } else if (kvld::SameText(Name, "长度")) {
        Value = GetSteelLength();
    } else if (kvld::SameText(Name, "根数")) {
        Value = kvld::StrToFloat(FSteelRadical.view());
    } else if (kvld::SameText(Name, "弯折长度")) {
        Value = GetBendLength();
    } else if (kvld::SameText(Name, "分批截断长度")) {
        Value = GetStaggerCutLength();
    } else if (kvld::SameText(Name, "labE")) {
        Value = GetBasicAnchorLengthE(GetFloorNumStr());
    } else if (kvld::SameText(Name, "lle")) {
        Value = GetLapLength({});
    } else if (kvld::SameText(Name, "lab")) {
        Value = GetBasicAnchorLength(GetFloorNumStr());
    } else if (kvld::SameText(Name, "laE")) {
        Value = GetAnchorLengthE(GetFloorNumStr(), false);
    } else if (kvld::SameText(Name, "la")) {
        Value = GetAnchorLength(GetFloorNumStr(), false);
    } else if (Name == "上△" || Name == "下△") {
        NeighbourDelta(Name == "上△", Value);
    } else {
        Known = false;
        return GetSideVariable(Name, Value);
    }
    return true;
}

bool TCaBaseCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string&)
{
    bool known = false;
    return AnswerVariable(Name, Value, known);
}

bool TCaBaseCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    if (kvld::SameText(Name, "直径") || kvld::SameText(Name, "d")) {
        Text = FSteelDiameter.str();
        return true;
    }
    if (kvld::SameText(Name, "根数")) {
        Text = FSteelRadical.str();
        return true;
    }
    if (Name == "上△" || Name == "下△") {
        // Without an owning component the text stays as it is.
        double value = 0;
        if (NeighbourDelta(Name == "上△", value))
            Text = kvld::FloatToStr(value);
        return true;
    }
    double value = 0;
    bool known = false;
    if (!AnswerVariable(Name, value, known))
        return false;
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaBaseCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3)
        return std::string(Name);
    // The joint lap is a value of the calculation, not a display variable.
    if (kvld::SameText(Name, "搭接长度"))
        return "错误";
    std::string text;
    return GetVariableValueText(Name, text) ? text : "错误";
}

bool TCaBaseCompSteel::GetSideVariable(std::string_view Name, double& Value)
{
    const std::string upper = UpperAscii(Name);
    std::string rest(Name);
    int side = 0;
    for (const auto& [prefix, sign] : {std::pair<std::string_view, int>{"左", -1}, {"右", +1}}) {
        if (upper.find(std::string(prefix) + "LA") == std::string::npos)
            continue;
        rest.erase(rest.find(prefix), prefix.size());
        side = sign;
        break;
    }
    if (side == 0)
        return false;
    FSide = side;
    std::string unit;
    bool found = false;
    try {
        found = GetVariableValue(rest, Value, unit);
    } catch (...) {
        FSide = 0;
        throw;
    }
    FSide = 0;
    return found;
}

ICaScript* TCaBaseCompSteel::GetScopeIntf(std::string_view Name)
{
    if (kvld::SameText(Name, "单筋") || kvld::SameText(Name, "本层单筋"))
        return this;
    if (kvld::SameText(Name, "下层单筋"))
        return GetLowerFloorSteel();
    if (kvld::SameText(Name, "上层单筋"))
        return GetUpperFloorSteel();
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

TCaBaseCompSteel* TCaBaseCompSteel::GetLowerFloorSteel()
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    TCaSteel* steel = component ? kvld::SteelOf(component->GetSupportBelow()) : nullptr;
    return steel && steel->GetCompSteelList() ? FindSameSteel(steel->GetCompSteelList()) : nullptr;
}

TCaBaseCompSteel* TCaBaseCompSteel::GetUpperFloorSteel()
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    TCaSteel* steel = component ? kvld::SteelOf(component->GetFirstAboveComp()) : nullptr;
    return steel && steel->GetCompSteelList() ? FindSameSteel(steel->GetCompSteelList()) : nullptr;
}

bool TCaBaseCompSteel::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return GetVariableValue(Name, Value, Unit);
}

void TCaBaseCompSteel::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                                    bool WithValue, std::string_view, bool)
{
    Text = GetVariableText(Name, Kind);
    if (WithValue)
        GetVariableValueText(Name, ValueText);
}

// ---- Model item ------------------------------------------------------------------------------

void TCaBaseCompSteel::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FSectionShapeList.SetOwner(this);
    FSteelPosition.SetOwner(this);
}

void TCaBaseCompSteel::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    RemoveFromSummary();
    FSectionShapeList.BeforeRemove(this);
}

void TCaBaseCompSteel::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaBaseCompSteel*>(Source);
    if (!other)
        return;
    TCaBaseItemNotify::Assign(Source);
    FSteelIndex = other->FSteelIndex;
    FSteelSidePositon = other->FSteelSidePositon;
    FSteelOwner = other->FSteelOwner;
    FSteelSerialNo = other->FSteelSerialNo.view();
    FSteelDiameter = other->FSteelDiameter;
    FSteelLevel = other->FSteelLevel;
    FSteelPicNum = other->FSteelPicNum;
    FSteelFormula = other->FSteelFormula.view();
    FSteelMathFormula = other->FSteelMathFormula.view();
    FSteelFormulaDescribe = other->FSteelFormulaDescribe.view();
    FSteelLength = other->FSteelLength;
    FSteelJoinCount = other->FSteelJoinCount;
    FSteelAnchorCount = other->FSteelAnchorCount;
    FSteelProportion = other->FSteelProportion;
    FSteelWeight = other->FSteelWeight;
    FSteelRadical = other->FSteelRadical;
    FSteelJoinType = other->FSteelJoinType;
    FSteelAnchorType = other->FSteelAnchorType;
    FSteelJoin = other->FSteelJoin;
    FSteelType = other->FSteelType;
    FSteelBelong = other->FSteelBelong;
    FSteelMaterialType = other->FSteelMaterialType;
}

bool TCaBaseCompSteel::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    SetShapesBuilt(false);
    kvld::PassChangeUp(*this, Message);
    return true;
}

// ---- Element "CompSteel" ---------------------------------------------------------------------

std::span<const kvld::TAttribute<TCaBaseCompSteel>> TCaBaseCompSteel::Attributes()
{
    using kvld::Field;
    using kvld::TMissing;
    using B = TCaBaseCompSteel;
    using TRow = kvld::TAttribute<B>;
    // Stored numbers are written and read as they are, without rounding.
    static const TRow kTable[] = {
        Field<B, &B::FSectionShapesBuilt>("CA"),
        {"ID", [](B& Bar) { return Bar.GetID(); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow&) { Bar.SetID(kvld::RequiredIDAttr(A)); }, TMissing::Need()},
        {"NM", [](B& Bar) { return Bar.GetName(); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) { Bar.FName = A.GetValueFromName(Row.FName); },
         TMissing::Need()},
        {"CD", [](B& Bar) { return Bar.GetCode(); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) { Bar.SetCode(A.GetValueFromName(Row.FName)); },
         TMissing::Need()},
        Field<B, &B::FSteelIndex>("SI", TMissing::Or(0)),
        Field<B, &B::FSteelOwner>("SO", TMissing::Or(static_cast<int>(soSystem))),
        Field<B, &B::FSteelSerialNo>("SSNO", TMissing::Kept()),
        Field<B, &B::FSteelSidePositon>("SSP", TMissing::Kept()),
        Field<B, &B::FSteelDiameter>("SD"),
        Field<B, &B::FSteelPicNum>("SPN"),
        Field<B, &B::FSteelLevel>("SL"),
        {"SLE", [](B& Bar) { return XmlFloatToStr(Bar.FSteelLength); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) { Bar.FSteelLength = kvld::RequiredFloatAttr(A, Row.FName); },
         TMissing::Need()},
        Field<B, &B::FSteelRadical>("SR"),
        Field<B, &B::FSteelFormula>("SF"),
        {"SW", [](B& Bar) { return XmlFloatToStr(Bar.FSteelWeight); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) { Bar.FSteelWeight = kvld::RequiredFloatAttr(A, Row.FName); },
         TMissing::Need()},
        Field<B, &B::FSteelJoinCount>("SJC", TMissing::Or(0)),
        Field<B, &B::FSteelAnchorCount>("SAC", TMissing::Or(0)),
        Field<B, &B::FSteelAnchorType>("SAT", TMissing::Or("穿孔塞焊锚板")),
        {"SP", [](B& Bar) { return XmlFloatToStr(Bar.FSteelProportion); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) {
             Bar.FSteelProportion = kvld::RequiredFloatAttr(A, Row.FName);
         },
         TMissing::Need()},
        Field<B, &B::FSteelFormulaDescribe>("SFD"),
        Field<B, &B::FSteelType>("SST", TMissing::Or(static_cast<int>(sstLong))),
        Field<B, &B::FSteelJoinType>("SJT"),
        Field<B, &B::FSteelJoin>("SJ"),
        Field<B, &B::FCompCategory>("CompCategory"),
        Field<B, &B::FCompSubClass>("CompSubClass"),
        Field<B, &B::FCompSteelType>("SteelType"),
        Field<B, &B::FSteelMathFormula>("STMF", TMissing::Or("")),
        Field<B, &B::FMathExprWithoutNote>("MEWN", TMissing::Or("")),
        Field<B, &B::FSummaryIDPath>("SUMID", TMissing::Or("")),
    };
    return kTable;
}

std::string TCaBaseCompSteel::GetXmlAttributes()
{
    std::string text;
    kvld::AppendAttributes(text, *this, Attributes(), &AppendAttr);
    return text;
}

int TCaBaseCompSteel::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + GetXmlAttributes() + ">");
    WriteChild(Stream, &FSectionShapeList, "SSLIST");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaBaseCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadAttributeStep(*this, Attributes, this->Attributes());
    // An ordinal outside the enumeration reads as its default.
    if (FSteelOwner < soSystem || FSteelOwner > soUser)
        FSteelOwner = soSystem;
    if (FSteelType != sstLong && FSteelType != sstHoop)
        FSteelType = sstLong;
    RegisterIDPath();
}

void TCaBaseCompSteel::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "SteelPosition")) {
        FSteelPosition.ReadAttributes(Attributes);
        Child = &FSteelPosition;
        return;
    }
    if (!kvld::SameText(Name, "SSLIST"))
        return;
    FSectionShapeList.Clear();
    TObject* none = nullptr;
    FSectionShapeList.StartElement({}, Attributes, none);
    Child = &FSectionShapeList;
}

int TCaBaseCompSteel::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "CompSteel") || kvld::SameText(Name, GetXmlTag()))
        Action = saxActionPop;
    return saxContinue;
}
