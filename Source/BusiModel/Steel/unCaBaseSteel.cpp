/*
 * Holds the data of one steel item, with its computed quantities in a parameter list that it owns.
 * Setters write into that list, Calculate evaluates it once until a change clears the flag, and
 * GetVarValue offers the finished results to formulas. Change messages run both ways between the
 * owning list and the parameters. Saving writes the fields as attributes and the parameters as a
 * child element. The shape variant is stored without parameters, so it refills the side parameters
 * from its formulas on reading, and the component variant copies from other steels and marks where
 * it came from.
 */
#include "BusiModel/Steel/unCaBaseSteel.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseSteel, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseSteel>, {})
KVLD_DEFINE_CLASS(TCaParamShapeSteel, TCaBaseSteel, kvld::NewModelObject<TCaParamShapeSteel>, {})
KVLD_DEFINE_CLASS(TCaCompSteel, TCaBaseSteel, kvld::NewModelObject<TCaCompSteel>, {})

namespace {

// An ordinal read from a file; a value outside the enumeration takes Default.
template <class TEnum> TEnum OrdinalAttr(std::string_view Text, int Last, TEnum Default)
{
    // Text that is no integer counts as 0 and so gives the first enumerator, not Default. Default
    // is taken only for a number below 0 or above Last, such as -1.
    const std::int32_t value = kvld::StrToIntDef(Text, 0);
    return value >= 0 && value <= Last ? static_cast<TEnum>(value) : Default;
}

double FloatAttrOr(const TCaSAXAttributes& Attributes, std::string_view Code, double Missing)
{
    // Missing stands in only for an absent attribute; one that is present but empty still goes
    // through the conversion.
    std::string text;
    return Attributes.TryGetValue(Code, text) ? XmlStrToFloat(text) : Missing;
}

} // namespace

TCaBaseSteel::TCaBaseSteel() : kvld::TGuidFileStorage(this) { FSteelParamList.SetOwner(this); }

TCaBaseSteel::~TCaBaseSteel() = default;

void TCaBaseSteel::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    // The parameters belong to this steel whichever owner it gets, so that their lookups and
    // change messages come here first.
    FSteelParamList.SetOwner(this);
}

std::string TCaBaseSteel::GetSteelRadical() const
{
    // The count is held as a parameter result and rounded up to whole bars: "2.3" truncates to 2,
    // which is less, so "3" is returned. "4" comes back unchanged, as does text that is no number.
    // A negative value such as "-2.5" truncates to -2, which is not less, and stays as it is.
    std::string text = FSteelParamList.GetParamResult("Radical");
    if (text.empty())
        return "0";
    double value = 0;
    if (kvld::TryStrToFloat(text, value) && std::trunc(value) < value)
        return kvld::FloatToStr(std::trunc(value) + 1);
    return text;
}

void TCaBaseSteel::SetLwValue(double Value) { FSteelParamList.SetParam("Lw", kvld::FloatToStr(Value)); }

void TCaBaseSteel::SetBSideFormula(std::string_view Value)
{
    // The formula is kept twice: the field is what the file attribute is written from, the
    // parameter is what the calculation uses. Changing one without the other would make them
    // disagree. The H side works the same way.
    FBSideFormula = Value;
    FSteelParamList.SetParam("B", Value);
}

void TCaBaseSteel::SetHSideFormula(std::string_view Value)
{
    FHSideFormula = Value;
    FSteelParamList.SetParam("H", Value);
}

double TCaBaseSteel::GetSteelWeight() const
{
    // The weight is the project's proportion for the diameter times the length, worked out afresh
    // on each call. Without a project table it is 0.
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    return weights ? weights->GetProportion(GetSteelDiameter()) * GetSteelLength() : 0.0;
}

void TCaBaseSteel::SetSteelWeight(double Value)
{
    // The stored weight is separate from the computed one above: GetTotalSteelWeight multiplies
    // this value, not the result of GetSteelWeight.
    FStoredWeight = Value;
    FSteelParamList.SetParam("SingleWeight", kvld::FloatToStr(Value));
}

double TCaBaseSteel::GetTotalSteelWeight() const
{
    double count = 0;
    if (!kvld::TryStrToFloat(GetSteelRadical(), count))
        return 0;
    // A stored weight of 1.5 and a count of "2.3" give 3 bars and a total of 4.5; a count that is
    // no number gives 0.
    return std::ceil(count) * FStoredWeight;
}

int TCaBaseSteel::Calculate()
{
    if (FIsCalculated)
        return 0;
    FInCalc = true;
    // The flag is set before the work starts, so a nested call during the evaluation returns at
    // the check above and does not start over. A change that arrives meanwhile can still clear it,
    // and the next call then calculates again.
    FIsCalculated = true;
    int result = 0;
    try {
        result = FSteelParamList.CalculateAll();
    } catch (...) {
        FInCalc = false;
        throw;
    }
    FInCalc = false;
    return result;
}

bool TCaBaseSteel::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    const TCaSteelParam* param = FindParamByCode(Name);
    // A parameter still being evaluated is refused, which stops a formula from reading its own
    // unfinished result. One that has not been calculated is refused as well; it is not calculated
    // on demand.
    if (!param || param->GetInCalc() || !param->GetCalculated())
        return false;
    double number = 0;
    // A finished result that is no number still counts as found, with value 0.
    Value = kvld::TryStrToFloat(param->GetParamResult(), number) ? number : 0.0;
    Unit = param->GetUnits();
    return true;
}

ICaScript* TCaBaseSteel::GetNamespaceObject(std::string_view Name)
{
    // Names are looked up in the owner's scope; without an owner that offers one the answer is
    // nullptr.
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

std::string TCaBaseSteel::GetFileName() { return GetGUID() + "钢筋库.xml"; }

void TCaBaseSteel::Assign(TObject* Source)
{
    if (!Source)
        return;
    TCaBaseItemNotify::Assign(Source);
    auto* other = dynamic_cast<TCaBaseSteel*>(Source);
    if (!other || other == this)
        return;
    // Only the copying matters here; the comparison result is dropped, because the parameters are
    // taken over in the next step anyway.
    CopyAndCompareParams(other);
    FSteelParamList.Assign(&other->FSteelParamList);
}

bool TCaBaseSteel::CopyAndCompareParams(TCaBaseSteel* Other)
{
    // Copies the descriptive fields, then reports whether both parameter lists hold the same
    // values. The parameters themselves are not copied, nor are the side formulas or the stored
    // length, count, formula and weight. The steel owner is copied, so callers that want another
    // one must set it afterwards.
    if (!Other)
        return false;
    if (Other != this) {
        FOrgCode = Other->FOrgCode.view();
        FSteelPicNum = Other->FSteelPicNum.view();
        FSteelLevel = Other->FSteelLevel.view();
        FSteelFormulaDescribe = Other->FSteelFormulaDescribe.view();
        FSteelType = Other->FSteelType;
        FSteelOwner = Other->FSteelOwner;
        FSteelInfo = Other->FSteelInfo.view();
        FSteelMin = Other->FSteelMin;
        FSteelMax = Other->FSteelMax;
        FSteelJoinType = Other->FSteelJoinType.view();
        FSteelJoin = Other->FSteelJoin.view();
        FSteelBelong = Other->FSteelBelong.view();
        FSteelWaste = Other->FSteelWaste.view();
        FSteelMaterialType = Other->FSteelMaterialType.view();
        FNotes = Other->FNotes.view();
    }
    return FSteelParamList.SameParamValues(Other->FSteelParamList);
}

int TCaBaseSteel::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<BaseSteel";
    AppendAttr(head, "CA", XmlBoolToStr(FIsCalculated));
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "SPN", FSteelPicNum.view());
    AppendAttr(head, "OC", FOrgCode.view());
    AppendAttr(head, "SL", FSteelLevel.view());
    AppendAttr(head, "SLE", XmlFloatToStr(FStoredLength));
    AppendAttr(head, "SR", FStoredRadical.view());
    AppendAttr(head, "BSF", FBSideFormula.view());
    AppendAttr(head, "HSF", FHSideFormula.view());
    AppendAttr(head, "SMI", XmlFloatToStr(FSteelMin));
    AppendAttr(head, "SMA", XmlFloatToStr(FSteelMax));
    AppendAttr(head, "SF", FStoredFormula.view());
    // The weight is written as computed now from diameter and length, not as stored; on reading it
    // becomes the stored weight.
    AppendAttr(head, "SW", XmlFloatToStr(GetSteelWeight()));
    AppendAttr(head, "SFD", FSteelFormulaDescribe.view());
    AppendAttr(head, "SO", XmlIntToStr(FSteelOwner));
    AppendAttr(head, "SST", XmlIntToStr(FSteelType));
    AppendAttr(head, "SI", FSteelInfo.view());
    AppendAttr(head, "SJT", FSteelJoinType.view());
    AppendAttr(head, "SJ", FSteelJoin.view());
    AppendAttr(head, "SB", FSteelBelong.view());
    AppendAttr(head, "SWS", FSteelWaste.view());
    AppendAttr(head, "SMT", FSteelMaterialType.view());
    AppendAttr(head, "NT", FNotes.view());
    WriteText(Stream, head + ">");
    // The parameters follow as a child element, after the attributes in the opening tag, so a
    // reader has the steel's own fields before the list is filled.
    WriteChild(Stream, &FSteelParamList, "SPList");
    WriteText(Stream, "</BaseSteel>");
    return 0;
}

void TCaBaseSteel::ReadSteelAttributes(const TCaSAXAttributes& Attributes)
{
    FIsCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    SetID(kvld::RequiredIDAttr(Attributes));
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    FSteelPicNum = Attributes.GetValueFromName("SPN");
    // The original code falls back on the code, so SetCode must come before this.
    FOrgCode = Attributes.GetValueOr("OC", GetCode());
    FSteelLevel = Attributes.GetValueFromName("SL");
    FStoredLength = XmlStrToFloat(Attributes.GetValueFromName("SLE"));
    std::string count;
    // The count is looked for under "SR" and, when that is absent, under "SN"; saving writes "SR"
    // only.
    FStoredRadical = Attributes.TryGetValue("SR", count) ? count : Attributes.GetValueFromName("SN");
    // The fields are set directly and not through the setters, since the parameters B and H come
    // with the parameter list of the same element.
    FBSideFormula = Attributes.GetValueOr("BSF", "");
    FHSideFormula = Attributes.GetValueOr("HSF", "");
    FSteelMin = FloatAttrOr(Attributes, "SMI", 1.0);
    FSteelMax = FloatAttrOr(Attributes, "SMA", 1.0);
    FStoredFormula = Attributes.GetValueFromName("SF");
    FStoredWeight = XmlStrToFloat(Attributes.GetValueFromName("SW"));
    FSteelFormulaDescribe = Attributes.GetValueFromName("SFD");
    // An owner number outside the enumeration becomes soSystem, and a steel type outside it
    // becomes sstLong.
    FSteelOwner = OrdinalAttr(Attributes.GetValueFromName("SO"), soUser, soSystem);
    FSteelType = OrdinalAttr(Attributes.GetValueOr("SST", "0"), sstHoop, sstLong);
    FSteelInfo = Attributes.GetValueFromName("SI");
    FSteelJoinType = Attributes.GetValueOr("SJT", "直螺纹连接");
    FSteelJoin = Attributes.GetValueOr("SJ", "");
    FSteelBelong = Attributes.GetValueOr("SB", "直筋");
    FSteelWaste = Attributes.GetValueOr("SWS", "");
    FSteelMaterialType = Attributes.GetValueOr("SMT", "");
    FNotes = Attributes.GetValueOr("NT", "");
}

int TCaBaseSteel::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name means that the caller has already matched the element and passes on only its
    // attributes, as is done for the parameter list below.
    if (Name.empty() || kvld::SameText(Name, "BaseSteel") || kvld::SameText(Name, GetXmlTag())) {
        ReadSteelAttributes(Attributes);
        return saxContinue;
    }
    if (kvld::SameText(Name, "SPList")) {
        // Emptying the list and reading its attributes stay out of the undo record until this
        // scope ends.
        kvld::TUndoSuspendScope suspended;
        FSteelParamList.Clear();
        TObject* none = nullptr;
        Child = &FSteelParamList;
        // The list reads its attributes from this same element. Its own child result goes to a
        // dummy, so that Child still points to the list and the nested elements reach it.
        return FSteelParamList.StartElement({}, Attributes, none);
    }
    return saxContinue;
}

int TCaBaseSteel::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "BaseSteel") || kvld::SameText(Name, GetXmlTag()))
        Action = saxActionPop;
    return saxContinue;
}

bool TCaBaseSteel::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FIsCalculated = false;
    const TCalcInfo& info = *Message.CalcInfo;
    TObject* list = &FSteelParamList;
    if (info.Direction == cdUpward) {
        TObject* owner = GetOwner();
        auto* calculated = dynamic_cast<ICaCalculate*>(owner);
        // The change goes up only to a steel list that did not send it and still counts as
        // calculated. A list whose flag is already down is not told again, which keeps repeated
        // changes from climbing the chain each time.
        if (owner && owner != info.Sender && dynamic_cast<TCaBaseSteelList*>(owner) && calculated && calculated->GetIsCalculated())
            ForwardChangeNotify(owner, this, cdUpward, info.Source, static_cast<int>(Message.WParam));
        // A change from outside the parameter list is also sent down to it; one that the list sent
        // itself is not, or it would come straight back.
        if (info.Sender != list)
            ForwardChangeNotify(list, this, cdDownward, info.Source, static_cast<int>(Message.WParam));
    } else {
        // A change from above goes on to the parameters only and never back to the owner.
        ForwardChangeNotify(list, this, cdDownward, info.Source, static_cast<int>(Message.WParam));
    }
    return true;
}

void TCaCompSteel::CopyFromParamShapeSteel(TObject* Source)
{
    if (!dynamic_cast<TCaParamShapeSteel*>(Source))
        return;
    // Assign copies the steel owner of the source, so the mark of a shape steel must be set after
    // it. CopyFromSteel keeps the same order. A source of another class leaves this steel
    // unchanged.
    Assign(Source);
    SetSteelOwner(soParamShape);
}

void TCaCompSteel::CopyFromSteel(TObject* Source)
{
    if (!dynamic_cast<TCaBaseSteel*>(Source))
        return;
    Assign(Source);
    SetSteelOwner(soOther);
}

// ---- TCaParamShapeSteel -----------------------------------------------------------------

void TCaParamShapeSteel::Assign(TObject* Source)
{
    // This comes first because it takes over the whole parameter list; the side formulas set
    // further down then write their B and H into the new list.
    TCaBaseSteel::Assign(Source);
    SetSteelOwner(soParamShape);
    auto* other = dynamic_cast<TCaParamShapeSteel*>(Source);
    if (!other || other == this)
        return;
    FOutSteel = other->FOutSteel;
    // The side formulas are the row's own definition in its shape.
    SetBSideFormula(other->GetBSideFormula());
    // The setter updates the field and the parameter H together; the base Assign does not copy the
    // field.
    SetHSideFormula(other->GetHSideFormula());
}

int TCaParamShapeSteel::SaveToStream(kvld::TStream* Stream)
{
    // The row is written as a single empty element without parameters, length, count or weight;
    // only its definition is kept.
    std::string text = "<ShapeSteel";
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "CD", GetCode());
    AppendAttr(text, "OS", XmlBoolToStr(FOutSteel));
    AppendAttr(text, "BSF", GetBSideFormula());
    AppendAttr(text, "HSF", GetHSideFormula());
    AppendAttr(text, "SF", GetSteelFormula());
    AppendAttr(text, "SFD", GetSteelFormulaDescribe());
    WriteText(Stream, text + "/>");
    return 0;
}

int TCaParamShapeSteel::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!Name.empty() && !kvld::SameText(Name, "ShapeSteel"))
        return saxContinue;
    SetName(Attributes.GetValueFromName("NM"));
    SetCode(Attributes.GetValueFromName("CD"));
    FOutSteel = XmlStrToBool(Attributes.GetValueFromName("OS"));
    // Here the setters are used, unlike in the base class: no parameter list follows in this
    // element, so B and H must be filled from the formulas. An absent attribute sets an empty
    // formula.
    SetBSideFormula(Attributes.GetValueOr("BSF", ""));
    SetHSideFormula(Attributes.GetValueOr("HSF", ""));
    SetSteelFormula(Attributes.GetValueFromName("SF"));
    SetSteelFormulaDescribe(Attributes.GetValueFromName("SFD"));
    return saxContinue;
}

int TCaParamShapeSteel::EndElement(std::string_view Name, int& Action)
{
    // Only the element's own end returns control to the parent reader; other end tags are passed
    // over.
    if (kvld::SameText(Name, "ShapeSteel"))
        Action = saxActionPop;
    return saxContinue;
}
