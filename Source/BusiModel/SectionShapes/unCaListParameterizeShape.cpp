/*
 * Implements the common base of sections described by lists of named expressions: inputs, bars,
 * results and outline points. Construction creates the lists and declares the bars, InitNewShape
 * adds the rest, and Calculate evaluates inputs before the results and points that refer to them.
 * While an expression is evaluated, its names come back through GetNamespaceObject and
 * GetVariableValue. A change message clears FCalculated and is passed on to the owner or the
 * dependent lists, so values are computed again on the next Calculate. Saving and loading use one
 * XML element with a child for each stored list.
 */
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <array>

namespace {

// TypeName and CategoryList are given a getter alone, which makes them read-only as properties.
const kvld::TPropInfo kShapeProps[] = {
    kvld::Prop<&TCaListParameterizeShape::GetTypeName>("TypeName"),
    kvld::Prop<&TCaListParameterizeShape::GetCategoryList>("CategoryList"),
    kvld::Prop<&TCaListParameterizeShape::GetStretchSteelExpr, &TCaListParameterizeShape::SetStretchSteelExpr>(
        "StretchSteelExpr"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaListParameterizeShape, TCaBaseParameterizeShape,
                  kvld::NewParameterizeShape<TCaListParameterizeShape>, kShapeProps)

namespace kvld {

// Builds a reference to an input or result of the section. With "!" as the separator, "a" becomes
// "[pm!a]", which GetNamespaceObject and GetVariableValue later resolve. Taking the separator from
// the calculator keeps the text readable to the parser that will evaluate it.
std::string ParamRef(std::string_view Name)
{
    return "[pm" + SharedCalcObj().ScopeSeparator() + std::string(Name) + "]";
}

// Refers to a value of the owning component; the scope is the one GetNamespaceObject hands on to
// the owner.
std::string ComponentRef(std::string_view Name)
{
    return "[构件" + SharedCalcObj().ScopeSeparator() + std::string(Name) + "]";
}

// The two base point references end in GetVariableValue, where X and Y give FBasePointX and
// FBasePointY.
std::string BasePointXRef() { return "[JD" + SharedCalcObj().ScopeSeparator() + "X]"; }
std::string BasePointYRef() { return "[JD" + SharedCalcObj().ScopeSeparator() + "Y]"; }

} // namespace kvld

namespace {

// Reads a number out of a numeric or text value. Text "12.5" gives 12.5, while text that does not
// parse, or a value of another kind, gives 0, so a caller cannot tell a real 0 from an unreadable
// value.
double AsNumber(const kvld::TVariant& Value)
{
    double number = 0;
    if (Value.IsNumeric())
        return Value.AsDouble();
    return Value.IsText() && kvld::TryStrToFloat(Value.StringRef(), number) ? number : 0;
}

// The value of a shape parameter for the resolver: absent while it is being
// evaluated (which ends a reference cycle), evaluated first when stale.
bool ShapeParamValue(TCaParameterizeShapeParam* Param, double& Value, std::string& Units)
{
    // Value and Units are left untouched on this path, so callers must look at the result before
    // using them.
    if (!Param || Param->GetInCalc())
        return false;
    if (!Param->GetIsCalculated())
        Param->Calculate();
    Value = AsNumber(Param->GetParamValue());
    Units = Param->GetUnits();
    return true;
}

// The Latin name matches in any case, so "PM" and "pm" are one scope, but the Chinese name must
// match exactly.
bool SameScope(std::string_view Scope, std::string_view Latin, std::string_view Chinese)
{
    return kvld::SameText(Scope, Latin) || Scope == Chinese;
}

} // namespace

TCaListParameterizeShape::TCaListParameterizeShape()
    : FShapeParamList(kvld::MakeObject<TCaParameterizeShapeParamList>()),
      FDigShapeParamList(kvld::MakeObject<TCaCompDigShapeParamList>()),
      FSteelParamList(kvld::MakeObject<TCaCompSteelParamList>()),
      FHoopSteelParamList(kvld::MakeObject<TCaCompHoopSteelParamList>()),
      FShapeResultList(kvld::MakeObject<TCaParameterizeShapeParamList>()),
      FOutlinePointList(kvld::MakeObject<TCaParameterizePointList>()),
      FPegPointList(kvld::MakeObject<TCaParameterizePointList>()),
      FDrawingList(kvld::MakeObject<TCaParamDrawingList>()),
      // Off the undo pages like the shape, which is undone through its memento.
      FCustomPointList(kvld::MakeUnrecorded<TCaCustomParamPointList>()),
      FCategoryList(kvld::MakeObject<TCaParameterizeCategoryList>()),
      FExtendAreaList(kvld::MakeObject<TCaParamExtendAreaList>()),
      FLabelLineList(std::make_unique<TCaCustomLabelLineList>())
{
    // The label lines are tied to the shape by their own call; the drawing and category lists are
    // left out of the owner loop below.
    FLabelLineList->SetOwnerItem(this);
    FShapeParamList->SetName("ShapeParamList");
    FShapeResultList->SetName("FShapeResultList");
    for (TCaBaseItem* list : std::initializer_list<TCaBaseItem*>{
             FShapeParamList.get(), FDigShapeParamList.get(), FSteelParamList.get(), FHoopSteelParamList.get(),
             FShapeResultList.get(), FOutlinePointList.get(), FPegPointList.get(), FCustomPointList.get(),
             FExtendAreaList.get()})
        list->SetOwner(this);
}

// Defaulted here rather than in the class, because destroying the smart pointers needs the
// complete types of the lists.
TCaListParameterizeShape::~TCaListParameterizeShape() = default;

// The bars are declared here and not in the constructor, where the virtual call would still reach
// the base version instead of the subclass's InitSteelParams.
void TCaListParameterizeShape::AfterConstruction() { InitSteelParams(); }

// Fills a shape that starts from its defaults. The bar parameters are not declared here, since
// AfterConstruction has already done so.
void TCaListParameterizeShape::InitNewShape()
{
    InitParams();
    InitDrawing();
    InitCategories();
}

// The default file name is taken from the ID; subclasses may give a fixed one. SaveToFolder,
// BackupFiles and RestoreBackupFiles take an empty name to mean that there is no file.
std::string TCaListParameterizeShape::GetStorageFileName() const
{
    return GetID() + std::string(kvld::kShapeFileExt);
}

std::string TCaListParameterizeShape::GetTypeName() const
{
    switch (GetShapeType()) {
    case pstSystem:
        return "系统";
    case pstCustom:
        return "自定义";
    case pstNone:
        return "无";
    // ReadAttributes stores whatever integer the file holds, so a type outside the three known
    // values can get here and yields an empty text.
    default:
        return {};
    }
}

// Stores the point without notifying anyone or clearing FCalculated. A caller that needs the
// outline at the new place must mark the points stale and evaluate them, as GetCenteredOutline
// does.
void TCaListParameterizeShape::SetBasePoint(double X, double Y)
{
    FBasePointX = X;
    FBasePointY = Y;
}

// The base point is the insert point plus the accumulated offset. An insert point at X = 1000 with
// an offset of 50 stores 1050, and GetInsertPoint takes the 50 off again to return 1000.
void TCaListParameterizeShape::SetInsertPoint(double X, double Y) { SetBasePoint(X + FOffsetX, Y + FOffsetY); }

void TCaListParameterizeShape::GetInsertPoint(double& X, double& Y) const
{
    X = FBasePointX - FOffsetX;
    Y = FBasePointY - FOffsetY;
}

// A shape counts as more than a section as soon as one result code contains "体积" (volume) anywhere
// in it. A shape without results is therefore a plain section.
bool TCaListParameterizeShape::IsSectionOnly() const
{
    for (int i = 0; i < FShapeResultList->Count(); ++i)
        if (FShapeResultList->Items(i)->GetCode().find("体积") != std::string::npos)
            return false;
    return true;
}

std::string TCaListParameterizeShape::GetCategoryText() const { return FCategoryList->GetFirstCategoryCode(); }

bool TCaListParameterizeShape::MatchesCategory(std::string_view Category, std::string_view SubClass)
{
    return FCategoryList->Admits(Category, SubClass);
}

// Replaces all former categories by a single one with a single subclass, so a shape that was
// admitted for several categories loses the others.
void TCaListParameterizeShape::SetCategoryValue(std::string_view Category, std::string_view SubClass)
{
    FCategoryList->Clear();
    FCategoryList->AddCategory(Category)->FindOrAddSubClass(SubClass);
}

// ---- Evaluation ------------------------------------------------------------------------

int TCaListParameterizeShape::Calculate()
{
    // FInCalculation stops a nested call when an expression being evaluated leads back to this
    // shape. The result is 0 in this case too, and also after a failed evaluation; success shows
    // in FCalculated.
    if (FCalculated || FInCalculation)
        return 0;
    FInCalculation = true;
    // The braces fix the order from left to right, so inputs are evaluated before the results and
    // points that use them. All seven lists run even when an earlier one reports an error.
    const int results[] = {FShapeParamList->CalculateAll(), FDigShapeParamList->CalculateAll(),
                           FSteelParamList->CalculateAll(), FHoopSteelParamList->CalculateAll(),
                           FShapeResultList->CalculateAll(), FOutlinePointList->CalculateAll(),
                           FPegPointList->CalculateAll()};
    FInCalculation = false;
    // One list with a nonzero code keeps the shape marked as not calculated, so the next call
    // tries all of them again.
    FCalculated = std::all_of(std::begin(results), std::end(results), [](int R) { return R == 0; });
    return 0;
}

int TCaListParameterizeShape::NotifyShapeParams()
{
    // Both the shape and its input list are marked stale before the messages go out, so that a
    // receiver asking for a value during the loop does not get an old one. Every input is then
    // addressed in turn, with the list named as the sender.
    FCalculated = false;
    FShapeParamList->SetIsCalculated(false);
    for (int i = 0; i < FShapeParamList->Count(); ++i)
        ForwardChangeNotify(FShapeParamList->Items(i), FShapeParamList.get(), cdUpward, nullptr, 0);
    return 0;
}

// Sets or clears the changed marks of inputs, bars, digging parameters and extend areas. Since the
// bends are passed over in both directions, a bend marked earlier keeps its mark after a call with
// false, and AnyParamChanged can still answer true.
void TCaListParameterizeShape::MarkAllParamsChanged(bool Flag)
{
    for (int i = 0; i < FShapeParamList->Count(); ++i)
        FShapeParamList->Items(i)->SetChangedFlag(Flag);
    // The bends are the component's own choice, never the shape's.
    for (int i = 0; i < FSteelParamList->Count(); ++i)
        if (TCaCompSteelParam* param = FSteelParamList->Items(i);
            param && param->GetCode() != "左弯折" && param->GetCode() != "右弯折")
            param->SetIsCompParamChanged(Flag);
    // The list has a mark of its own beside those of its items, and AnySteelParamChanged looks at
    // it first, so it has to follow the flag as well.
    FSteelParamList->SetIHSSC(Flag);
    for (int i = 0; i < FDigShapeParamList->Count(); ++i)
        FDigShapeParamList->Items(i)->SetIsCompParamChanged(Flag);
    FExtendAreaList->SetIsChanged(Flag);
}

// Asks the same four groups that MarkAllParamsChanged sets. Hoop parameters and results do not
// take part.
bool TCaListParameterizeShape::AnyParamChanged() const
{
    for (int i = 0; i < FShapeParamList->Count(); ++i)
        if (FShapeParamList->Items(i)->GetIsChanged())
            return true;
    return AnyDigParamChanged() || AnySteelParamChanged() || FExtendAreaList->GetIsChanged();
}

// GetHeight leaves 1 in its argument when the shape has no height result, so its answer is tested
// here and a missing height becomes 0.
double TCaListParameterizeShape::GetSectionHeight()
{
    double height = 0;
    return GetHeight(height) ? height : 0;
}

// Limits the work to inputs and results whose expressions refer to Name, instead of marking the
// whole shape stale.
void TCaListParameterizeShape::CompParamChanged(std::string_view Name)
{
    FShapeParamList->RecalcIfReferences(Name);
    FShapeResultList->RecalcIfReferences(Name);
}

TCaCompParam* TCaListParameterizeShape::FindDigShapeParam(std::string_view Code)
{
    return FDigShapeParamList->FindParamByCode(Code);
}

std::string TCaListParameterizeShape::GetShapeParamExpr(std::string_view Code)
{
    std::string text;
    FShapeParamList->GetParamExprByCode(Code, text);
    return text;
}

// When the code is unknown, Text keeps what the caller had in it and false is returned.
bool TCaListParameterizeShape::GetSteelParamExpr(std::string_view Code, std::string& Text)
{
    TCaCompSteelParam* param = FSteelParamList->FindParamByCode(Code);
    if (!param)
        return false;
    Text = param->GetParamExpr();
    return true;
}

std::string TCaListParameterizeShape::GetSteelParamText(std::string_view Code)
{
    std::string text;
    FSteelParamList->GetParamResultByCode(Code, text);
    return text;
}

double TCaListParameterizeShape::GetSteelParamValue(std::string_view Code)
{
    return FSteelParamList->GetParamFloatByCode(Code);
}

TCaCompParamState TCaListParameterizeShape::GetSteelParamState(std::string_view Code)
{
    TCaCompParamState state;
    TCaCompSteelParam* param = FSteelParamList->FindParamByCode(Code);
    // An unknown code returns the untouched default state. A parameter that is just being
    // evaluated returns with FExists and FInCalc set but no value, so the caller can tell a
    // reference cycle from a missing parameter.
    if (!param)
        return state;
    state.FExists = true;
    state.FInCalc = param->GetInCalc();
    if (state.FInCalc)
        return state;
    // A formula of the component may read it before the section's own pass.
    if (!param->GetIsCalculated())
        param->Calculate();
    state.FResult = param->GetParamResult();
    // Bar notations are texts, whose value is their result text: "4" reads
    // as a number, "4C20" as none.
    if (param->GetParamType() == ptNumber) {
        const kvld::TVariant value = param->GetParamValue();
        state.FIsNumber = value.IsNumeric();
        state.FValue = state.FIsNumber ? value.AsDouble() : 0;
    } else {
        state.FIsNumber = kvld::TryStrToFloat(state.FResult, state.FValue);
    }
    // A failed parse gives no usable number, so FValue is brought to 0 and depends on nothing the
    // parser may have left there.
    if (!state.FIsNumber)
        state.FValue = 0;
    return state;
}

// The longer side of the box around the outline: a 300 by 500 rectangle gives 500.
double TCaListParameterizeShape::GetOutlineMaxExtent()
{
    TCaShapeBounds bounds;
    GetOutlineBounds(bounds);
    return std::max<double>(bounds.MaxX - bounds.MinX, bounds.MaxY - bounds.MinY);
}

bool TCaListParameterizeShape::SetSteelParamText(std::string_view Code, std::string_view Expr)
{
    // The lookup comes first so that an unknown code is reported to the caller instead of being
    // passed to the setter.
    if (!FSteelParamList->FindParamByCode(Code))
        return false;
    FSteelParamList->SetParamExprByCode(Code, Expr);
    return true;
}

bool TCaListParameterizeShape::AnySteelParamChanged() const
{
    // The list's own mark is enough for a positive answer; the items are searched when it is not
    // set.
    if (FSteelParamList->GetIHSSC())
        return true;
    for (int i = 0; i < FSteelParamList->Count(); ++i)
        if (FSteelParamList->Items(i)->GetIsCompParamChanged())
            return true;
    return false;
}

bool TCaListParameterizeShape::AnyDigParamChanged() const
{
    for (int i = 0; i < FDigShapeParamList->Count(); ++i)
        if (FDigShapeParamList->Items(i)->GetIsCompParamChanged())
            return true;
    return false;
}

// Resolves a name for an expression: 1 means that Value is set, 0 that there is no such name or
// that it is being evaluated. The order decides between equal names: end heights, then the base
// point, inputs, results and finally digging parameters.
int TCaListParameterizeShape::GetVariableValue(std::string_view Name, double& Value, std::string& Units)
{
    const bool startHeight = kvld::SameText(Name, "起点高");
    const bool endHeight = kvld::SameText(Name, "终点高");
    // Sections not named "矩形" take both end heights from the one result "高". The longer names
    // below skip this branch, so they read the input "h" whatever the section is called.
    if ((startHeight || endHeight) && GetName() != "矩形") {
        TCaParameterizeShapeParam* height = FShapeResultList->FindParamByCode("高");
        return ShapeParamValue(height, Value, Units) ? 1 : 0;
    }
    if (startHeight || endHeight || Name == "起点截面高" || Name == "终点截面高") {
        TCaParameterizeShapeParam* h = FShapeParamList->FindParamByCode("h");
        // Tested here as well as in ShapeParamValue, because the branch with two values returns
        // without calling that function.
        if (!h || h->GetInCalc())
            return 0;
        // An input h may hold one value for each end. With 500 and 700 the start names give 500
        // and the end names 700; with a single value both ends share it.
        if (h->GetHasDoubleValue()) {
            Value = startHeight || Name == "起点截面高" ? h->GetFirstValue() : h->GetSecondValue();
            Units = h->GetUnits();
            return 1;
        }
        return ShapeParamValue(h, Value, Units) ? 1 : 0;
    }
    // Since the JD and pm scopes both lead to this object, the base point hides an input or result
    // that is coded X or Y. Units are not set for it.
    if (kvld::SameText(Name, "X")) {
        Value = FBasePointX;
        return 1;
    }
    if (kvld::SameText(Name, "Y")) {
        Value = FBasePointY;
        return 1;
    }
    // An input hides a result of the same code. If that input is being evaluated the answer is 0,
    // and the result is not tried in its place.
    if (TCaParameterizeShapeParam* param = FShapeParamList->FindParamByCode(Name))
        return ShapeParamValue(param, Value, Units) ? 1 : 0;
    if (TCaParameterizeShapeParam* result = FShapeResultList->FindParamByCode(Name))
        return ShapeParamValue(result, Value, Units) ? 1 : 0;
    // Digging parameters can be read by name in these five kinds of shape; in others the name
    // stays unresolved.
    static constexpr std::array<std::string_view, 5> kDigShapeNames = {"后浇带", "栏板", "筏板", "现浇板", "散水"};
    if (std::find(kDigShapeNames.begin(), kDigShapeNames.end(), GetName()) != kDigShapeNames.end())
        if (TCaCompDigShapeParam* dig = FDigShapeParamList->FindParamByCode(Name); dig && !dig->GetInCalc()) {
            // No evaluation is started here, unlike in ShapeParamValue, so the value is read as it
            // stands.
            Value = AsNumber(dig->GetParamValue());
            Units = dig->GetUnits();
            return 1;
        }
    return 0;
}

ICaScript* TCaListParameterizeShape::GetNamespaceObject(std::string_view Scope)
{
    // Base point and parameters share one object, because GetVariableValue tells them apart by the
    // name alone.
    if (SameScope(Scope, "JD", "基点") || SameScope(Scope, "pm", "参数"))
        return this;
    if (SameScope(Scope, "gj", "构件")) {
        // A span's section asks on behalf of its own span: the girder answers
        // span values (such as the slab thickness) for the list's current span.
        if (auto* spans = dynamic_cast<TCaSpanParameterizeShapeList*>(GetOwner())) {
            // The index must be set before the scope is asked for, since the owner answers for the
            // current span. It stays set afterwards, so the lookup changes the list's state.
            spans->SetCurrentSpanIndex(spans->IndexOf(this));
            return spans->GetNamespaceObject(Scope);
        }
        // The result is null when the shape has no owner or the owner does not offer the script
        // interface.
        return dynamic_cast<ICaScript*>(GetOwner());
    }
    if (SameScope(Scope, "sz", "宿主"))
        return GetHostScript();
    return nullptr;
}

void TCaListParameterizeShape::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                            std::string& ValueText, bool WithValue, std::string_view Unit, bool Expand)
{
    FShapeParamList->TranslateVar(Name, Kind, Text, ValueText, WithValue, Unit, Expand);
    // A text equal to the name means that the inputs did not translate it, so the results get
    // their turn.
    if (Text == Name)
        FShapeResultList->TranslateVar(Name, Kind, Text, ValueText, WithValue, Unit, Expand);
}

bool TCaListParameterizeShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseParameterizeShape::DispatchMessage(Message);
    // A change from either side makes the stored values stale, so the mark is cleared before the
    // direction is looked at.
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    // A message without details is treated like one from below. It goes on to the owner and to the
    // two point lists, whose expressions depend on the inputs.
    if (!info || info->Direction == cdUpward) {
        TObject* owner = GetOwner();
        // The owner is left out when it sent the message itself, which keeps the two from
        // notifying each other without end. The lists below are tested against the sender for the
        // same reason.
        if (owner && owner != sender && dynamic_cast<ICaNotify*>(owner))
            ForwardChangeNotify(owner, this, cdUpward, info ? info->Source : nullptr, kind);
        for (TObject* list : {static_cast<TObject*>(FOutlinePointList.get()), static_cast<TObject*>(FPegPointList.get())})
            if (list != sender)
                ForwardChangeNotify(list, this, cdDownward, nullptr, kind);
        return true;
    }
    // A message from above reaches the inputs and everything built on them. The owner is not told,
    // as the change came from its side.
    for (TObject* list : std::initializer_list<TObject*>{FShapeParamList.get(), FDigShapeParamList.get(),
                                                         FShapeResultList.get(), FOutlinePointList.get(),
                                                         FPegPointList.get()})
        ForwardChangeNotify(list, this, cdDownward, nullptr, kind);
    return true;
}

void TCaListParameterizeShape::HandleParamChanged(TMessage& Message)
{
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    // Messages on their way down are the business of DispatchMessage; passing them to the owner
    // here would send them back up.
    if (info && info->Direction != cdUpward)
        return;
    TObject* owner = GetOwner();
    TObject* sender = info ? info->Sender : nullptr;
    if (owner && owner != sender && dynamic_cast<ICaNotify*>(owner))
        ForwardChangeNotify(owner, this, cdUpward, info ? info->Source : nullptr, static_cast<int>(Message.WParam));
    // Every result is evaluated again: each of them, not only the list, forgets
    // its value, or the results would keep the values of the old parameters.
    auto* changed = info ? dynamic_cast<TCaParameterizeShapeParam*>(info->Source) : nullptr;
    // The results are reset only if the source is not one of them. Otherwise the change of one
    // result would reset the whole list, itself included. Without a known source nothing is reset.
    if (changed && FShapeResultList->IndexOf(changed) < 0)
        ForwardChangeNotify(FShapeResultList.get(), this, cdDownward, nullptr, static_cast<int>(Message.WParam));
}

// ---- Offsets and sizes -----------------------------------------------------------------

bool TCaListParameterizeShape::AccumulateOffset(double DX, double DY)
{
    // Offsets within 1e-12 of 0 leave the outline alone.
    constexpr double kNoOffset = 1e-12;
    // Both shifts must be negligible to be dropped. A move along one axis still goes through, and
    // the tiny shift of the other axis is simply added.
    if (std::fabs(DX) <= kNoOffset && std::fabs(DY) <= kNoOffset)
        return false;
    // The total is kept, not the single move: 50 followed by -20 leaves 30. Rounding after each
    // addition keeps floating point residue out of the expression text built from the total.
    FOffsetX = RoundToDigit(FOffsetX + DX, -4);
    FOffsetY = RoundToDigit(FOffsetY + DY, -4);
    return true;
}

// Outline must hold the corners without any offset. The tails carry the accumulated total, so
// corners that already contained an earlier offset would be shifted by it twice.
void TCaListParameterizeShape::ApplyOffsetToOutline(double DX, double DY,
                                                    const std::vector<kvld::TShapePointDef>& Outline)
{
    if (AccumulateOffset(DX, DY)) {
        FOutlinePointList->Clear();
        kvld::AppendOutline(*FOutlinePointList, Outline, kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    }
    // The class name in the call is essential. Subclasses call this method from their own
    // ApplyOffset, and a plain virtual call would lead back there and recurse without end.
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

// The amounts are not needed here: overrides have put them into the outline already. The message
// to the shape itself, marked as going down, clears the old values and reaches the dependent
// lists.
void TCaListParameterizeShape::ApplyOffset(double, double) { ForwardChangeNotify(this, this, cdDownward, nullptr, 3); }

bool TCaListParameterizeShape::ResultValue(std::string_view Code, double& Value)
{
    // A missing result leaves 1 in Value and returns false, so callers that skip the return value
    // work with 1 and not with 0.
    Value = 1.0;
    TCaParameterizeShapeParam* param = FShapeResultList->FindParamByCode(Code);
    if (!param)
        return false;
    // The shape is brought up to date before the value is read. During a running evaluation this
    // call returns at once, and the result is read as it stands.
    Calculate();
    Value = AsNumber(param->GetParamValue());
    return true;
}

bool TCaListParameterizeShape::GetWidth(double& Value) { return ResultValue("宽", Value); }
bool TCaListParameterizeShape::GetHeight(double& Value) { return ResultValue("高", Value); }
bool TCaListParameterizeShape::GetDoorWidth(double& Value) { return ResultValue("门宽", Value); }

TCaParameterizeShapeParam* TCaListParameterizeShape::FindInput(std::string_view Code) const
{
    return FShapeParamList->FindParamByCode(Code);
}

double TCaListParameterizeShape::InputNumber(std::string_view Code) const
{
    return FShapeParamList->GetParamFloatByCode(Code);
}

// The number is stored as the input's expression, so a formula that stood there is replaced by a
// constant.
void TCaListParameterizeShape::SetInputNumber(std::string_view Code, double Value)
{
    FShapeParamList->SetParamExprByCode(Code, kvld::FloatToStr(Value));
}

double TCaListParameterizeShape::GetA() { return InputNumber("a"); }
double TCaListParameterizeShape::GetB() { return InputNumber("b"); }
void TCaListParameterizeShape::SetA(double Value) { SetInputNumber("a", Value); }
void TCaListParameterizeShape::SetB(double Value) { SetInputNumber("b", Value); }
void TCaListParameterizeShape::SetD(double Value) { SetInputNumber("D", Value); }

void TCaListParameterizeShape::GetOutlineBounds(TCaShapeBounds& Bounds)
{
    FOutlinePointList->GetBoundsRect(Bounds.MinX, Bounds.MinY, Bounds.MaxX, Bounds.MaxY);
}

void TCaListParameterizeShape::GetPegOutlineBounds(TCaShapeBounds& Bounds)
{
    // Fewer than two points span no box, so the section's own outline stands in for the peg
    // outline.
    if (FPegPointList->Count() >= 2)
        FPegPointList->GetBoundsRect(Bounds.MinX, Bounds.MinY, Bounds.MaxX, Bounds.MaxY);
    else
        GetOutlineBounds(Bounds);
}

// Returns the outline moved so that the middle of its box lies at the origin. The base point is
// shifted for the purpose and put back at the end, so the shape must not be read by others in
// between.
std::vector<TFloatPoint> TCaListParameterizeShape::GetCenteredOutline()
{
    const auto evaluateAt = [this](double X, double Y) {
        SetBasePoint(X, Y);
        // Setting the base point notifies nobody, so the points have to be marked stale by hand;
        // otherwise they would keep the coordinates of the former place.
        ForwardChangeNotify(FOutlinePointList.get(), this, cdDownward, nullptr, 3);
        FOutlinePointList->CalculateAll();
    };
    const double baseX = FBasePointX;
    const double baseY = FBasePointY;
    evaluateAt(0, 0);
    TCaShapeBounds bounds;
    GetOutlineBounds(bounds);
    // The first pass at 0 measures the box, the second moves it. A box from -550 to 150 has its
    // middle at -200, so the base point goes to 200 and the outline then runs from -350 to 350.
    // The middle is rounded, so the result may be slightly off centre.
    evaluateAt(-RoundToDigit((bounds.MinX + bounds.MaxX) / 2.0, 0), -RoundToDigit((bounds.MinY + bounds.MaxY) / 2.0, 0));
    std::vector<TFloatPoint> points;
    for (int i = 0; i < FOutlinePointList->Count(); ++i) {
        double x = 0;
        double y = 0;
        // Points without usable coordinates are left out, so the result can be shorter than the
        // point list.
        if (FOutlinePointList->GetPointXY(i, x, y))
            points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    // Evaluating once more at the old base point restores the coordinates too, not just the two
    // fields.
    evaluateAt(baseX, baseY);
    return points;
}

// Finds the input that belongs to a place in the sketch. The link is the text of the drawing,
// which must equal the input's code: a note "a" leads to the input a. A drawing whose text is no
// input code, such as a title, counts as no hit, and Param is then null.
TCaBaseParamDrawing* TCaListParameterizeShape::FindParamAtDrawing(int A, int B, int ProbeX, int ProbeY,
                                                                 TCaParameterizeShapeParam*& Param)
{
    Param = nullptr;
    TCaBaseParamDrawing* drawing = FDrawingList->FindDrawingAt(A, B, ProbeX, ProbeY);
    if (!drawing)
        return nullptr;
    Param = FShapeParamList->FindParamByCode(drawing->GetText());
    if (!Param)
        return nullptr;
    // The input is evaluated before it is handed out, so the caller can show its present value.
    Param->Calculate();
    return drawing;
}

// Draws a rectangle of Width by Height pixels in the middle of the picture. These sizes are fixed
// for the sketch and have no link to the section's values; W and H are the input codes used as
// labels.
void TCaListParameterizeShape::SketchRectangle(std::string_view W, std::string_view H, double Width, double Height,
                                               bool WithCentre)
{
    using namespace kvld;
    // Picture coordinates: x to the right, y downwards.
    constexpr double kCentre = kSketchSize / 2.0;
    const double left = kCentre - Width / 2;
    const double right = kCentre + Width / 2;
    const double top = kCentre - Height / 2;
    const double bottom = kCentre + Height / 2;
    TCaParamDrawingList& list = *FDrawingList;
    // The former sketch is dropped, so the method can be called again without drawing twice.
    list.Clear();
    AddSketchElement(list, "TCaParamDrawingArea", {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    const TSketchDimension dims[] = {BandNoteDimension(W, TDimSide::Above, left, right, top),
                                     BandNoteDimension(H, TDimSide::Right, top, bottom, right)};
    for (const TSketchDimension& dim : dims) {
        AddDimensionLines(list, dim);
        AddDimensionArrows(list, dim);
    }
    if (WithCentre) {
        AddSketchElement(list, "TCaParamDrawingDashLine", {{left, kCentre}, {right, kCentre}});
        AddSketchElement(list, "TCaParamDrawingDashLine", {{kCentre, top}, {kCentre, bottom}});
        AddSketchElement(list, "TCaParamDrawingPoint", {{kCentre, kCentre}});
    }
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    AddSketchTitle(list, kCentre, bottom + kSketchSpacingSmall, GetName());
}

void TCaListParameterizeShape::AppendOutlinePoint(std::string_view X, std::string_view Y)
{
    // The point gets its owner before its expressions are added. The final release passes it to
    // the list; without that the local pointer would destroy a point the list still refers to.
    auto point = kvld::MakeObject<TCaParameterizePoint>();
    point->SetOwner(FOutlinePointList.get());
    point->AddParam("X", "X", X, "", ptNumber, etCanEditItem, "");
    point->AddParam("Y", "Y", Y, "", ptNumber, etCanEditItem, "");
    FOutlinePointList->Add(point.release());
}

// The code is passed twice, so the same text serves for both of the first two arguments of
// AddParam. The expression is text even for a plain number, which lets a formula replace it later.
void TCaListParameterizeShape::AddInput(std::string_view Code, std::string_view Units, std::string_view Expr)
{
    FShapeParamList->AddParam(Code, Code, Expr, "", ptNumber, etCanEditItem, Units);
}

void TCaListParameterizeShape::AddResult(std::string_view Code, std::string_view Units, std::string_view Expr)
{
    FShapeResultList->AddParam(Code, Code, Expr, "", ptNumber, etCanEditItem, Units);
}

void TCaListParameterizeShape::AddDigShapeParam(std::string_view Code, std::string_view Units, std::string_view Expr)
{
    FDigShapeParamList->AddParam(Code, Code, Expr, "", ptNumber, etCanEditItem, Units);
}

// Bars are declared as text, not as numbers, since notations such as "4C20" are no numbers.
// EditKind is cast without a test, so it must be a valid value of TCaParamEditType.
void TCaListParameterizeShape::AddSteelParam(std::string_view Code, int EditKind, std::string_view Expr)
{
    FSteelParamList->AddParam(Code, Code, Expr, "钢筋属性", ptText, static_cast<TCaParamEditType>(EditKind), "");
}

// Both sides start from the same default: 400 gives an area of 160000 and a perimeter of 1600.
// GetWidth and GetHeight find their values through the results "宽" and "高" declared here.
void TCaListParameterizeShape::DeclareRectangle(std::string_view W, std::string_view D, std::string_view Default)
{
    using kvld::ParamRef;
    AddInput(W, "mm", Default);
    AddInput(D, "mm", Default);
    AddResult("断面面积", "mm2", ParamRef(W) + "*" + ParamRef(D));
    AddResult("断面周长", "mm", "(" + ParamRef(W) + "+" + ParamRef(D) + ")*2");
    AddResult("宽", "mm", ParamRef(W));
    AddResult("高", "mm", ParamRef(D));
    BuildCentredRectangle(W, D);
}

// For sides of 300 and 500 this gives "300mm X 500mm", while RectangleSectionKeyText gives
// "300*500". Both use the evaluated texts of the inputs, not their expressions.
std::string TCaListParameterizeShape::RectangleSizeText(std::string_view W, std::string_view D) const
{
    return InputText(W) + "mm X " + InputText(D) + "mm";
}

std::string TCaListParameterizeShape::RectangleSectionKeyText(std::string_view W, std::string_view D) const
{
    return InputText(W) + "*" + InputText(D);
}

void TCaListParameterizeShape::AddOpeningBeamSteel()
{
    for (const char* code : {"加强暗梁高度(mm)", "加强暗梁纵筋", "加强暗梁箍筋"})
        AddSteelParam(code, 0);
}

std::string TCaListParameterizeShape::InputText(std::string_view Code) const
{
    std::string text;
    FShapeParamList->GetParamResultByCode(Code, text);
    return text;
}

// With the base point at 0, W = 300 and D = 500, the corners are (-150, -250), (-150, 250), (150,
// 250) and (150, -250). A tail is added to a complete expression, so it must be empty or start
// with its sign. Earlier corners are removed first.
void TCaListParameterizeShape::BuildCentredRectangle(std::string_view W, std::string_view D, std::string_view XTail,
                                                     std::string_view YTail)
{
    const std::string jd = "[JD" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string pm = "[pm" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string x1 = jd + "X] - " + pm + std::string(W) + "]/2" + std::string(XTail);
    const std::string x3 = jd + "X] + " + pm + std::string(W) + "]/2" + std::string(XTail);
    const std::string y1 = jd + "Y] - " + pm + std::string(D) + "]/2" + std::string(YTail);
    const std::string y2 = jd + "Y] + " + pm + std::string(D) + "]/2" + std::string(YTail);
    FOutlinePointList->Clear();
    AppendOutlinePoint(x1, y1);
    AppendOutlinePoint(x1, y2);
    AppendOutlinePoint(x3, y2);
    AppendOutlinePoint(x3, y1);
}

// ---- Copying and comparing -------------------------------------------------------------

void TCaListParameterizeShape::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaListParameterizeShape*>(Source);
    // Any list-based shape is accepted as a source, even one of another class. A source of a
    // different kind is ignored without notice.
    if (!other)
        return;
    FName = other->FName;
    FShapeType = other->FShapeType;
    FAngle = other->FAngle;
    FIWWW = other->FIWWW;
    FOffsetX = other->FOffsetX;
    FOffsetY = other->FOffsetY;
    FBasePointX = other->FBasePointX;
    FBasePointY = other->FBasePointY;
    FShapeParamList->Assign(other->FShapeParamList.get());
    FDigShapeParamList->Assign(other->FDigShapeParamList.get());
    FSteelParamList->Assign(other->FSteelParamList.get());
    FHoopSteelParamList->Assign(other->FHoopSteelParamList.get());
    FShapeResultList->Assign(other->FShapeResultList.get());
    FOutlinePointList->Assign(other->FOutlinePointList.get());
    FPegPointList->Assign(other->FPegPointList.get());
    FDrawingList->Assign(other->FDrawingList.get());
    // The sides are forgotten before the custom points are replaced. CopyParamValuesFrom and
    // CreateChild keep the same order.
    ForgetCustomPointSides();
    FCustomPointList->Assign(other->FCustomPointList.get());
    FExtendAreaList->Assign(other->FExtendAreaList.get());
    // The owner is set again after copying, so that the areas belong to this shape and not to the
    // source.
    FExtendAreaList->SetOwner(this);
    FCategoryList->Assign(other->FCategoryList.get());
    // Copied values may depend on the source's surroundings, so they are evaluated again here.
    FCalculated = false;
}

TCaListParameterizeShape* TCaListParameterizeShape::OfSameClass(TObject* Other) const
{
    // The class names must be equal. The cast alone would also accept a subclass or a parent
    // class, whose parameters may differ.
    auto* other = dynamic_cast<TCaListParameterizeShape*>(Other);
    return other && std::string_view(other->ClassInfo().FName) == ClassInfo().FName ? other : nullptr;
}

// Compares the parameters, the angle, the results and the extend areas. Name, position, offset,
// outline, sketch and categories are not looked at, so the same section in two places is equal.
bool TCaListParameterizeShape::Equals(TObject* Other)
{
    TCaListParameterizeShape* other = OfSameClass(Other);
    return other && FShapeParamList->Equals(other->FShapeParamList.get())
        && FDigShapeParamList->Equals(other->FDigShapeParamList.get())
        && FSteelParamList->Equals(other->FSteelParamList.get())
        && FHoopSteelParamList->Equals(other->FHoopSteelParamList.get()) && FAngle == other->FAngle
        && FShapeResultList->Equals(other->FShapeResultList.get())
        && FExtendAreaList->Equals(other->FExtendAreaList.get());
}

// Compares the bars position by position, so lists with the same bars in another order differ.
// Other must not be null; SameAs makes sure of that before calling.
bool TCaListParameterizeShape::SameSteelIgnoringLocalCodes(TCaListParameterizeShape* Other) const
{
    static constexpr std::array<std::string_view, 8> kLocalCodes = {
        "左弯折", "右弯折", "钢筋锚固", "钢筋搭接", "分布钢筋", "单边标注位置", "钢筋锚固2", "钢筋搭接2"};
    const TCaCompSteelParamList& mine = *FSteelParamList;
    const TCaCompSteelParamList& theirs = *Other->FSteelParamList;
    if (mine.Count() != theirs.Count())
        return false;
    for (int i = 0; i < mine.Count(); ++i) {
        TCaCompSteelParam* a = mine.Items(i);
        TCaCompSteelParam* b = theirs.Items(i);
        // Two empty places count as equal, an empty one against a filled one does not.
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        const bool local = std::find(kLocalCodes.begin(), kLocalCodes.end(), a->GetCode()) != kLocalCodes.end();
        // A local code is passed over while neither side has marked it as changed. If "左弯折"
        // differs but has no mark, the lists still match; a mark on one side brings the full
        // comparison back.
        if (local && !a->GetIsCompParamChanged() && !b->GetIsCompParamChanged())
            continue;
        if (!a->Equals(b))
            return false;
    }
    return true;
}

// Differs from Equals in the bars alone, where local codes without a change mark are tolerated.
bool TCaListParameterizeShape::SameAs(TObject* Other)
{
    TCaListParameterizeShape* other = OfSameClass(Other);
    return other && FShapeParamList->Equals(other->FShapeParamList.get())
        && FDigShapeParamList->Equals(other->FDigShapeParamList.get()) && SameSteelIgnoringLocalCodes(other)
        && FHoopSteelParamList->Equals(other->FHoopSteelParamList.get()) && FAngle == other->FAngle
        && FShapeResultList->Equals(other->FShapeResultList.get())
        && FExtendAreaList->Equals(other->FExtendAreaList.get());
}

// Takes parameter values from a shape of exactly the same class. Name, type, angle, base point,
// offset and categories of this shape stay as they are, unlike in Assign.
void TCaListParameterizeShape::CopyParamValuesFrom(TObject* Source)
{
    TCaListParameterizeShape* other = OfSameClass(Source);
    if (!other)
        return;
    FShapeParamList->AssignChangedFrom(other->FShapeParamList.get());
    FDigShapeParamList->AssignChanged(other->FDigShapeParamList.get());
    FSteelParamList->AssignChanged(other->FSteelParamList.get());
    FHoopSteelParamList->AssignChanged(other->FHoopSteelParamList.get());
    FShapeResultList->AssignChangedFrom(other->FShapeResultList.get());
    FOutlinePointList->CopyChangedValuesFrom(other->FOutlinePointList.get());
    FPegPointList->CopyChangedValuesFrom(other->FPegPointList.get());
    FDrawingList->Assign(other->FDrawingList.get());
    ForgetCustomPointSides();
    FCustomPointList->Assign(other->FCustomPointList.get());
    FExtendAreaList->Assign(other->FExtendAreaList.get());
    FExtendAreaList->SetOwner(this);
    FCalculated = false;
}

void TCaListParameterizeShape::MergeParamExprsFrom(TObject* Source)
{
    TCaListParameterizeShape* other = OfSameClass(Source);
    if (!other)
        return;
    FShapeParamList->SyncExprsFrom(other->FShapeParamList.get());
    // Bars are taken over only if the owner is a top component of the named class or one derived
    // from it. For other owners, or none, just the input and digging expressions are synchronized.
    auto* sheetComponent = dynamic_cast<TCaBaseComponent*>(GetOwner());
    if (sheetComponent && sheetComponent->ClassInfo().InheritsFrom("TCaBluePrintComponent")
        && sheetComponent->IsTopComponent())
        FSteelParamList->SyncFrom(other->FSteelParamList.get());
    FDigShapeParamList->SyncFrom(other->FDigShapeParamList.get());
}

// ---- Persistence -----------------------------------------------------------------------

int TCaListParameterizeShape::SaveToStream(kvld::TStream* Stream)
{
    // The attribute and child names written here are the ones that ReadAttributes and CreateChild
    // look for, so a name must be changed in both places. PSTP carries the class name and is not
    // read by ReadAttributes.
    std::string text = "<PS";
    AppendAttr(text, "PSTP", ClassInfo().FName);
    AppendAttr(text, "NM", FName.view());
    AppendAttr(text, "PT", kvld::IntToStr(FShapeType));
    AppendAttr(text, "BPX", XmlFloatToStr(FBasePointX));
    AppendAttr(text, "BPY", XmlFloatToStr(FBasePointY));
    AppendAttr(text, "OffX", XmlFloatToStr(FOffsetX));
    AppendAttr(text, "OffY", XmlFloatToStr(FOffsetY));
    AppendAttr(text, "Ang", XmlFloatToStr(FAngle));
    AppendAttr(text, "IWWW", XmlBoolToStr(FIWWW));
    text += '>';
    WriteText(Stream, text);
    // The end tag is written also when a child fails.
    try {
        WriteChild(Stream, FShapeParamList.get(), "CSLIST");
        WriteChild(Stream, FDigShapeParamList.get(), "DSPLIST");
        WriteChild(Stream, FSteelParamList.get(), "PSSPLIST");
        WriteChild(Stream, FHoopSteelParamList.get(), "HoopSteelList");
        WriteChild(Stream, FShapeResultList.get(), "RTLIST");
        WriteChild(Stream, FOutlinePointList.get(), "PTLIST");
        WriteChild(Stream, FPegPointList.get(), "PPegTlist");
        WriteChild(Stream, FDrawingList.get(), "PDLIST");
        WriteChild(Stream, FCustomPointList.get(), "PLFSS");
        WriteChild(Stream, FExtendAreaList.get(), "PEAL");
        WriteChild(Stream, FCategoryList.get(), "CategoryList");
        // Subclasses can add elements of their own here, still inside the shape's element.
        WriteExtraChildren(Stream);
    } catch (...) {
        WriteText(Stream, "</PS>");
        // The error goes on to the caller after the end tag, so a failed save does not pass for a
        // good one.
        throw;
    }
    WriteText(Stream, "</PS>");
    return 0;
}

void TCaListParameterizeShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("NM");
    FShapeType = kvld::StrToIntDef(Attributes.GetValueFromName("PT"), 0);
    FBasePointX = XmlStrToFloat(Attributes.GetValueFromName("BPX"));
    FBasePointY = XmlStrToFloat(Attributes.GetValueFromName("BPY"));
    std::string text;
    // A missing attribute means true here, whereas the numbers below fall back to 0.
    FIWWW = !Attributes.TryGetValue("IWWW", text) || XmlStrToBool(text);
    // Missing and unreadable numbers both become 0. The text variable is shared scratch space,
    // overwritten by each lookup.
    const auto floatOr0 = [&](std::string_view Name) {
        double value = 0;
        return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : 0.0;
    };
    FOffsetX = floatOr0("OffX");
    FOffsetY = floatOr0("OffY");
    FAngle = floatOr0("Ang");
}

void TCaListParameterizeShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    TCaPersistentBaseItem* target = nullptr;
    if (kvld::SameText(Name, "PS")) {
        // The shape's own element, as the root of its file.
        ReadAttributes(Attributes);
        return;
    }
    if (kvld::SameText(Name, "CSLIST")) {
        // This list and those below are emptied before reading. Entries declared during
        // construction, such as the bars, would otherwise stay beside the loaded ones.
        FShapeParamList->Clear();
        target = FShapeParamList.get();
    } else if (kvld::SameText(Name, "DSPLIST")) {
        FDigShapeParamList->Clear();
        target = FDigShapeParamList.get();
    } else if (kvld::SameText(Name, "PSSPLIST")) {
        FSteelParamList->Clear();
        target = FSteelParamList.get();
    } else if (kvld::SameText(Name, "HoopSteelList")) {
        FHoopSteelParamList->Clear();
        target = FHoopSteelParamList.get();
    } else if (kvld::SameText(Name, "RTLIST")) {
        FShapeResultList->Clear();
        target = FShapeResultList.get();
    } else if (kvld::SameText(Name, "PTLIST")) {
        FOutlinePointList->Clear();
        target = FOutlinePointList.get();
    } else if (kvld::SameText(Name, "PPegTlist")) {
        FPegPointList->Clear();
        target = FPegPointList.get();
    } else if (kvld::SameText(Name, "PDLIST")) {
        FDrawingList->Clear();
        target = FDrawingList.get();
    } else if (kvld::SameText(Name, "PLFSS")) {
        ForgetCustomPointSides();
        FCustomPointList->Clear();
        target = FCustomPointList.get();
    } else if (kvld::SameText(Name, "PEAL")) {
        FExtendAreaList->Clear();
        target = FExtendAreaList.get();
    } else if (kvld::SameText(Name, "CategoryList")) {
        FCategoryList->Clear();
        target = FCategoryList.get();
    }
    // An element with another name is left to the caller, with Child unchanged.
    if (!target)
        return;
    TObject* none = nullptr;
    // The list first takes the attributes of its own element and is then returned as Child, to
    // receive the elements nested in it.
    target->StartElement({}, Attributes, none);
    if (target == FExtendAreaList.get() || target == FCustomPointList.get())
        target->SetOwner(this);
    Child = target;
}

int TCaListParameterizeShape::SaveToFolder(const std::filesystem::path& Folder)
{
    const std::string name = GetStorageFileName();
    // An empty name gives -1 and writes nothing. Backup and restore skip such a shape without
    // reporting it.
    if (name.empty())
        return -1;
    TCaStorageOper oper(this);
    return oper.SaveToFile(Folder / name);
}

int TCaListParameterizeShape::LoadFromFile(const std::filesystem::path& FileName)
{
    TCaStorageOper oper(this);
    return oper.LoadFromFile(FileName);
}

void TCaListParameterizeShape::BackupFiles(const std::filesystem::path& Folder)
{
    const std::string name = GetStorageFileName();
    if (!name.empty())
        TCaStorageOper(this).BackupFile(Folder / name);
}

// The name is worked out anew, so it must still be the one used for the backup. With the default
// name, a changed ID would point to a different file.
void TCaListParameterizeShape::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    const std::string name = GetStorageFileName();
    if (!name.empty())
        TCaStorageOper(this).RestoreBackupFiles(Folder / name);
}

int TCaListParameterizeShape::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PS")) {
        // The end of the shape's own element is the first moment when all its lists have been
        // read, so AfterLoad runs here and not earlier.
        Action = saxActionPop;
        AfterLoad();
    }
    return saxContinue;
}
