/*
 * Works out lengths and formula variables for the bars of ring beams and registers the classes
 * that create them. Net length starts from the distance between the two end points and is
 * corrected at each end by end type, bar position and node settings. RingBeamVariable answers
 * names the base class could not, and settings may hold small products that lead back to
 * GetVariableValue. Neighbours are found through ID paths and plan shapes, and they decide the
 * slant length and whether an end anchors. Register and unregister are counterparts that touch the
 * shared factory tables.
 */
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaRingBeamCompSteelData.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBaseRingBeamCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseRingBeamCompSteel>, {})
KVLD_DEFINE_CLASS(TCaRingBeamCompSteelFactory, TCaGirderCompSteelFactory,
                  &kvld::NewOnHeap<TCaRingBeamCompSteelFactory>, {})

namespace {

// The project component of a plan shape; nullptr for anything else.
TCaBaseComponent* ComponentOf(TObject* Shape)
{
    // Both casts accept null, so a missing neighbour or a shape without a component simply gives
    // null.
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    return shape ? dynamic_cast<TCaBaseComponent*>(shape->GetPrjComponent()) : nullptr;
}

// The instance on Own's floor of the component drawn as Shape: a drawn
// shape belongs to its sheet component, whose per-floor instances carry the
// width and cover.
TCaComponent* FloorInstanceOf(TObject* Shape, TCaComponent& Own)
{
    TCaBaseComponent* component = ComponentOf(Shape);
    // A component that already is a floor instance is returned directly, without comparing its
    // floor with Own's. Only a drawn sheet component is looked up by floor number.
    if (auto* instance = dynamic_cast<TCaComponent*>(component))
        return instance;
    auto* drawn = dynamic_cast<kvld::IDeductionPrjComponent*>(component);
    return drawn ? dynamic_cast<TCaComponent*>(drawn->FindFloorComponentByNo(Own.GetFloorNo())) : nullptr;
}

// The parameter "保护层厚度" of a component; false without it.
bool CoverOf(TCaBaseComponent* Component, double& Value)
{
    // Value is left alone on failure, so callers that ignore the result must set it beforehand, as
    // GetSlantLength does with 0.
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !component->FindParam("保护层厚度"))
        return false;
    Value = component->GetParamValue("保护层厚度");
    return true;
}

// Decides whether a bar end anchors in this neighbour. No component means no anchoring, and any
// kind not ruled out below does anchor.
bool AnchorsAt(TCaBaseComponent* Component)
{
    if (!Component)
        return false;
    const std::string subClass = Component->GetCompSubClass();
    // Must precede the category test: a "基础梁" filed under "基础工程" would otherwise be refused.
    if (subClass == "基础梁")
        return true;
    if (Component->GetCompCategory() == "基础工程" || subClass == "构造柱")
        return false;
    return subClass != "圈梁";
}

} // namespace

TCaBaseRingBeamCompSteel::TCaBaseRingBeamCompSteel()
{
    // A new bar starts with this classification, and the bar type stays a separate value that
    // GetNetLength and the variables depend on.
    SetCompCategory("梁");
    SetCompSubClass("圈梁");
    SetSteelBelong("直筋");
}

TObject* TCaBaseRingBeamCompSteel::Resolve(const kvld::PageString& Path) const
{
    // An empty path means no object is set, so the tree is not searched. Otherwise the lookup runs
    // from the root on each call, and nothing is cached here.
    if (Path.view().empty())
        return nullptr;
    // The cast removes const because the root is requested on a non-const object; this method
    // itself changes nothing.
    auto* root = dynamic_cast<ICaIDItem*>(const_cast<TCaBaseRingBeamCompSteel*>(this)->GetRoot());
    return root ? root->FindByIDPath(Path.view()) : nullptr;
}

std::string TCaBaseRingBeamCompSteel::PathOf(TObject* Shape)
{
    // An object without ID support gives an empty path, which Resolve turns back into null.
    auto* item = dynamic_cast<ICaIDItem*>(Shape);
    return item ? item->GetIDPath() : std::string();
}

void TCaBaseRingBeamCompSteel::CopyEndsFrom(TCaBaseRingBeamCompSteel* Bar)
{
    // Takes over points, end types, extensions and neighbours, which belong together in the length
    // calculation. Bar position and slant angle are not copied, so the receiving bar keeps its
    // own.
    if (!Bar)
        return;
    FStartPoint.SetX(Bar->FStartPoint.GetX());
    FStartPoint.SetY(Bar->FStartPoint.GetY());
    FEndPoint.SetX(Bar->FEndPoint.GetX());
    FEndPoint.SetY(Bar->FEndPoint.GetY());
    FStartEndType = Bar->FStartEndType;
    FEndEndType = Bar->FEndEndType;
    FStartExtension = Bar->FStartExtension;
    FEndExtension = Bar->FEndExtension;
    FStartNeighbour = Bar->FStartNeighbour.view();
    FEndNeighbour = Bar->FEndNeighbour.view();
}

std::string TCaBaseRingBeamCompSteel::Setting(std::string_view Code) { return kvld::CalcSettingOfType(Code, "QTJG"); }

// Returns the signed amount to add to the run at one end: positive lengthens the bar, negative
// shortens it. A bar position outside 1 to 3 or an unlisted end type changes nothing.
double TCaBaseRingBeamCompSteel::EndAdjust(std::int16_t EndType, double Extension)
{
    if (FBarPosition < 1 || FBarPosition > 3)
        return 0;
    switch (EndType) {
    case kSupportEnd: return -Extension;
    case kTJunctionEnd: return kvld::NodeSettingChoice("圈梁丁字节点") == "圈梁丁字节点1" ? -Extension : Extension;
    case kLCornerEnd: {
        // The order of these tests decides. Position 2 is lengthened whatever the settings say,
        // then "圈梁拐角节点2" lengthens positions 1 and 3. Only after that can position 3 run through
        // with 0, and what remains is shortened.
        if (FBarPosition == 2)
            return Extension;
        if (kvld::NodeSettingChoice("圈梁拐角节点") == "圈梁拐角节点2")
            return Extension;
        if (FBarPosition == 3 && Setting("L型相交时圈梁中部钢筋是否连续通过") == "是")
            return 0;
        return -Extension;
    }
    default: return 0;
    }
}

// For a run of 3000, a support end with extension 100 and a corner end with extension 120 at bar
// position 2, a "面筋" gets 3000 - 100 + 120 = 3020. A "侧面纵筋" with the same ends gets 3000 - 100 -
// 120 = 2780.
double TCaBaseRingBeamCompSteel::GetNetLength()
{
    const double run = std::hypot(FEndPoint.GetX() - FStartPoint.GetX(), FEndPoint.GetY() - FStartPoint.GetY());
    const std::string kind = GetCompSteelType();
    double length = 0;
    if (kind == "面筋" || kind == "底筋")
        length = run + EndAdjust(FStartEndType, FStartExtension) + EndAdjust(FEndEndType, FEndExtension);
    else if (kind == "侧面纵筋")
        length = run - FStartExtension - FEndExtension;
    return RoundToDigit(length, static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
}

bool TCaBaseRingBeamCompSteel::EvaluateSettingFormula(std::string_view Text, double& Value)
{
    std::string unit;
    // Accepts a lone variable name or one product of a number and a variable, in either order.
    // With d at 12, both "15*d" and "d*15" give 180.
    const std::size_t star = Text.find('*');
    if (star == std::string_view::npos)
        return GetVariableValue(TrimText(Text), Value, unit);
    const std::string_view before = TrimText(Text.substr(0, star));
    const std::string_view after = TrimText(Text.substr(star + 1));
    double factor = 0;
    double variable = 0;
    // The left side is tried as the number first; only if that fails must the right side be one.
    // Variables are fetched through GetVariableValue, so a setting may use the base class names
    // and the ring beam names alike. Value is written only when both factors are known.
    if (kvld::TryStrToFloat(before, factor)) {
        if (!GetVariableValue(after, variable, unit))
            return false;
    } else if (!kvld::TryStrToFloat(after, factor) || !GetVariableValue(before, variable, unit)) {
        return false;
    }
    Value = factor * variable;
    return true;
}

double TCaBaseRingBeamCompSteel::GetSlantLength()
{
    TObject* neighbour = GetSlantNeighbour();
    // The length exists only for the code "斜加筋" with a neighbour and an angle of at least 0.001 in
    // size; otherwise it is 0.
    if (!kvld::SameText(GetCode(), "斜加筋") || std::abs(FSlantAngle) < 0.001 || !neighbour)
        return 0;
    auto* own = dynamic_cast<TCaComponent*>(GetComponent());
    TCaComponent* other = own ? FloorInstanceOf(neighbour, *own) : nullptr;
    if (!own || !other)
        return 0;
    double ownCover = 0;
    double otherCover = 0;
    // The results are ignored on purpose of the zero defaults: a component without a cover
    // parameter counts with its full width.
    CoverOf(own, ownCover);
    CoverOf(other, otherCover);
    // Each beam contributes its width less the cover on both sides. Two beams of 240 with cover 20
    // give 200 + 200 = 400, and at an angle of pi/2 the division by sin(pi/4) makes about 565.7
    // before rounding.
    const double widths = (own->GetLineWidth() - 2 * ownCover) + (other->GetLineWidth() - 2 * otherCover);
    return RoundToDigit(widths / std::sin((std::numbers::pi - FSlantAngle) / 2),
                        static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
}

// This and the three getters after it return an empty string when the neighbour has no component,
// so callers need no null test.
std::string TCaBaseRingBeamCompSteel::GetStartNeighbourCategory() const
{
    TCaBaseComponent* component = ComponentOf(GetStartNeighbour());
    return component ? component->GetCompCategory() : std::string();
}

std::string TCaBaseRingBeamCompSteel::GetStartNeighbourSubClass() const
{
    TCaBaseComponent* component = ComponentOf(GetStartNeighbour());
    return component ? component->GetCompSubClass() : std::string();
}

std::string TCaBaseRingBeamCompSteel::GetEndNeighbourCategory() const
{
    TCaBaseComponent* component = ComponentOf(GetEndNeighbour());
    return component ? component->GetCompCategory() : std::string();
}

std::string TCaBaseRingBeamCompSteel::GetEndNeighbourSubClass() const
{
    TCaBaseComponent* component = ComponentOf(GetEndNeighbour());
    return component ? component->GetCompSubClass() : std::string();
}

// The neighbour is looked up anew for each question, so the answer follows later changes to it.
bool TCaBaseRingBeamCompSteel::IsStartAnchoring() const { return AnchorsAt(ComponentOf(GetStartNeighbour())); }

bool TCaBaseRingBeamCompSteel::IsEndAnchoring() const { return AnchorsAt(ComponentOf(GetEndNeighbour())); }

// Foundation parts are ignored except "基础梁". The two wall subclasses are ignored whatever their
// category.
bool TCaBaseRingBeamCompSteel::IsIgnoredSupport(std::string_view Category, std::string_view SubClass)
{
    return (kvld::SameText(Category, "基础工程") && !kvld::SameText(SubClass, "基础梁")) ||
           kvld::SameText(SubClass, "砖墙") || kvld::SameText(SubClass, "填充墙");
}

// ---- Variables ------------------------------------------------------------------------------------

bool TCaBaseRingBeamCompSteel::RingBeamVariable(std::string_view Name, double& Value, std::string* Text, bool& Known)
{
    // Known says the name belongs to this list, while the return value says an answer was found. A
    // recognised name can therefore still return false, for instance a cover without its
    // parameter.
    Known = true;
    // A setting: its text as it is, or its value.
    const auto setting = [&](std::string_view Code) {
        // When Text is given, the setting is handed out unevaluated, so "15*d" stays "15*d" and
        // Value is not written. Otherwise a plain number is tried before the product form.
        const std::string text = Setting(Code);
        if (Text) {
            *Text = text;
            return true;
        }
        return kvld::TryStrToFloat(text, Value) || EvaluateSettingFormula(text, Value);
    };
    const auto number = [&](double Number) {
        Value = Number;
        if (Text)
            *Text = kvld::FloatToStr(Number);
        return true;
    };
    const bool sideBar = GetCompSteelType() == "侧面纵筋";
    if (Name == "净长")
        return number(GetNetLength());
    if (Name == "保护层厚度" || kvld::SameText(Name, "bhc")) {
        double cover = 0;
        // The false from CoverOf passes through, so a missing cover is reported as no answer
        // instead of 0.
        return CoverOf(GetComponent(), cover) && number(cover);
    }
    if (Name == "设定弯折") {
        // Side bars are sorted out first, so their bend comes from the embedded-part setting even
        // if their code is "斜加筋".
        if (sideBar)
            return setting("使用预埋件时圈梁端部纵筋弯折长度");
        return setting(kvld::SameText(GetCode(), "斜加筋") ? "圈梁L型相交斜加筋弯折长度" : "圈梁纵筋默认弯折长度");
    }
    if (Name == "预留设定弯折")
        return setting("使用预埋件时圈梁端部纵筋弯折长度");
    if (Name == "预留锚固" || kvld::SameText(Name, "预留钢筋锚固长度"))
        return setting("预留钢筋锚固深度");
    // Applies to side bars only; for other bars the name runs through to the end and is reported
    // as unknown.
    if (Name == "锚固" && sideBar)
        return setting("圈梁侧面纵筋的锚固长度");
    if (kvld::SameText(Name, "B")) {
        auto* component = dynamic_cast<TCaComponent*>(GetComponent());
        return component && number(component->GetLineWidth());
    }
    // Depends on the bar's own diameter text, so it changes with the diameter and reads no setting
    // in this method.
    if (kvld::SameText(Name, "露出长度"))
        return number(GetJointLapLength(GetSteelDiameter()));
    if (kvld::SameText(Name, "植筋锚固长度"))
        return setting("植筋锚固深度");
    if (kvld::SameText(Name, "斜长"))
        return number(GetSlantLength());
    Known = false;
    return false;
}

bool TCaBaseRingBeamCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The base class goes first, so its answer wins for a name both know. Unit is not filled in by
    // the ring beam's own variables.
    if (TCaBaseCompSteel::GetVariableValue(Name, Value, Unit))
        return true;
    bool known = false;
    return RingBeamVariable(Name, Value, nullptr, known);
}

bool TCaBaseRingBeamCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    if (TCaBaseCompSteel::GetVariableValueText(Name, Text))
        return true;
    double value = 0;
    bool known = false;
    return RingBeamVariable(Name, value, &Text, known);
}

std::string TCaBaseRingBeamCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Other kinds show the formula with its names, so the name is returned as it is. Kind 3 puts
    // values in their place.
    if (Kind != 3)
        return std::string(Name);
    if (kvld::SameText(Name, "直径") || kvld::SameText(Name, "d"))
        return GetSteelDiameter();
    // Answered before the general lookup, so the net length always comes from GetNetLength and the
    // base class cannot answer for it.
    if (kvld::SameText(Name, "净长"))
        return kvld::FloatToStr(GetNetLength());
    std::string text;
    return GetVariableValueText(Name, text) ? text : TCaBaseCompSteel::GetVariableText(Name, Kind);
}

void TCaBaseRingBeamCompSteel::SetOwner(TObject* Owner)
{
    // The base call has to come first, because the list is fetched through the new owner. Without
    // a list the index stays as it was.
    TCaBaseCompSteel::SetOwner(Owner);
    TCaBaseSingleSteelList* list = GetOwnerList();
    if (!list)
        return;
    int same = 0;
    // Counts the other bars with the same code, leaving this one out whether or not it is already
    // listed. Two others with that code give index 3. The other bars are not renumbered.
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaBaseCompSteel* other = list->Items(i); other != this && kvld::SameText(other->GetCode(), GetCode()))
            ++same;
    SetSteelIndex(1 + same);
}

// ---- Factory and registration -------------------------------------------------------------------

TCaRingBeamCompSteelFactory& TCaRingBeamCompSteelFactory::GetInstance()
{
    // Created on the first call and shared from then on, so registrations made through any caller
    // reach the same factory.
    static TCaRingBeamCompSteelFactory instance;
    return instance;
}

TCaBaseCompSteelFactory::TTable& TCaRingBeamCompSteelFactory::Table() const
{
    // The static makes one table serve every object of this factory class, although the method is
    // const and returns it for changing.
    static TTable table("钢筋工厂只能登记钢筋类!");
    return table;
}

TCaRingBeamCompSteelFactory& GetRingBeamCompSteelFactory() { return TCaRingBeamCompSteelFactory::GetInstance(); }

namespace {

constexpr std::array<std::string_view, 2> kRingBeamWords{"圈梁", "过梁"};
// All seven kinds create the same bar class. Registering and unregistering both walk this list, so
// a new kind needs only an entry here.
constexpr std::array<std::string_view, 7> kRingBeamKinds{"面筋", "底筋", "L形斜加筋", "预留筋", "植筋", "侧面纵筋", "拉筋"};

} // namespace

void RegisterRingBeamSteelClasses()
{
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    const kvld::TClassInfo& factoryClass = TCaRingBeamCompSteelFactory::StaticClassInfo();
    // Names already bound to this class are skipped, so a repeated call does not register them
    // again. The words lead to the factory, and the kinds below lead from the factory to the bar
    // class.
    for (std::string_view word : kRingBeamWords)
        if (factories.FindClass(word) != &factoryClass)
            factories.RegisterClass(factoryClass, word);
    TCaRingBeamCompSteelFactory& factory = GetRingBeamCompSteelFactory();
    const kvld::TClassInfo& barClass = TCaBaseRingBeamCompSteel::StaticClassInfo();
    for (std::string_view kind : kRingBeamKinds)
        if (factory.FindClass(kind) != &barClass)
            factory.RegisterClass(barClass, kind);
    RegisterRingBeamSteelDataClasses();
}

void UnregisterRingBeamSteelClasses()
{
    // Removes a name only while it is still bound to the class registered above, so an entry since
    // taken over by another class survives. The kinds are removed before the words that lead to
    // their factory.
    TCaRingBeamCompSteelFactory& factory = GetRingBeamCompSteelFactory();
    for (std::string_view kind : kRingBeamKinds)
        if (factory.FindClass(kind) == &TCaBaseRingBeamCompSteel::StaticClassInfo())
            factory.UnregisterClass(kind);
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    for (std::string_view word : kRingBeamWords)
        if (factories.FindClass(word) == &TCaRingBeamCompSteelFactory::StaticClassInfo())
            factories.UnregisterClass(word);
    UnregisterRingBeamSteelDataClasses();
}
