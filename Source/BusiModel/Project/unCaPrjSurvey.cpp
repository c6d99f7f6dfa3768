/*
 * Holds the descriptive data of a project, offers it as named properties and stores it as the
 * attributes of a PRJSURVEY element. Reading runs through StartElement, which fills the fields
 * from that element and passes a nested SData element on to FStorageData. Part of what the
 * properties show is not kept here: the project name belongs to the owner, and the floor counts
 * are asked from the root object. Those values therefore depend on where the survey hangs in the
 * object tree, and they are not written with it.
 */
#include "BusiModel/Project/unCaPrjSurvey.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

// Floors and BasementFloors have no setter because they are computed from the project. BzDate is a
// floating-point number in memory, so it is marked as a TDateTime to be known as a date.
const kvld::TPropInfo kPrjSurveyProps[] = {
    kvld::Prop<&TCaPrjSurvey::GetPrjName, &TCaPrjSurvey::SetPrjName>("PrjName"),
    kvld::Prop<&TCaPrjSurvey::GetPrjAddress, &TCaPrjSurvey::SetPrjAddress>("PrjAddress"),
    kvld::Prop<&TCaPrjSurvey::GetBzCorp, &TCaPrjSurvey::SetBzCorp>("BzCorp"),
    kvld::Prop<&TCaPrjSurvey::GetBzMan, &TCaPrjSurvey::SetBzMan>("BzMan"),
    kvld::Prop<&TCaPrjSurvey::GetBzNo, &TCaPrjSurvey::SetBzNo>("BzNo"),
    kvld::Kind(kvld::Prop<&TCaPrjSurvey::GetBzDate, &TCaPrjSurvey::SetBzDate>("BzDate"), kvld::tkFloat, "TDateTime"),
    kvld::Prop<&TCaPrjSurvey::GetJsCorp, &TCaPrjSurvey::SetJsCorp>("JsCorp"),
    kvld::Prop<&TCaPrjSurvey::GetSjcorp, &TCaPrjSurvey::SetSjcorp>("Sjcorp"),
    kvld::Prop<&TCaPrjSurvey::GetSgCorp, &TCaPrjSurvey::SetSgCorp>("SgCorp"),
    kvld::Prop<&TCaPrjSurvey::GetKzGrade, &TCaPrjSurvey::SetKzGrade>("KzGrade"),
    kvld::Prop<&TCaPrjSurvey::GetRemark, &TCaPrjSurvey::SetRemark>("Remark"),
    kvld::Prop<&TCaPrjSurvey::GetQDYear, &TCaPrjSurvey::SetQDYear>("QDYear"),
    kvld::Prop<&TCaPrjSurvey::GetCalcRule, &TCaPrjSurvey::SetCalcRule>("CalcRule"),
    kvld::Prop<&TCaPrjSurvey::GetSummaryType, &TCaPrjSurvey::SetSummaryType>("SummaryType"),
    kvld::Prop<&TCaPrjSurvey::GetFloors>("Floors"),
    kvld::Prop<&TCaPrjSurvey::GetBasementFloors>("BasementFloors"),
};

// What files written before the newer fields existed stand for.
constexpr const char* kDefaultKzGrade = "一级抗震";
constexpr const char* kDefaultQDYear = "2008";
constexpr const char* kDefaultCalcRule = "11G101";
constexpr const char* kDefaultSummaryType = "按外皮计算钢筋长度（不考虑弯曲调整值）";

} // namespace

KVLD_DEFINE_CLASS(TCaPrjSurvey, TCaPersistentBaseItem, kvld::NewModelObject<TCaPrjSurvey>, kPrjSurveyProps)

TCaPrjSurvey::TCaPrjSurvey() : kvld::TGuidFileStorage(this), FBzDate(kvld::Date()) {}

void TCaPrjSurvey::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaPrjSurvey*>(Source);
    if (!other)
        return;
    // The base class handles its own part first; the lines below copy the survey's fields.
    // FStorageData is not among them, so this object keeps its own storage content.
    TCaPersistentBaseItem::Assign(Source);
    FPrjAddress = other->FPrjAddress.view();
    FBzCorp = other->FBzCorp.view();
    FBzMan = other->FBzMan.view();
    FBzNo = other->FBzNo.view();
    FBzDate = other->FBzDate;
    FJsCorp = other->FJsCorp.view();
    FSjcorp = other->FSjcorp.view();
    FSgCorp = other->FSgCorp.view();
    FKzGrade = other->FKzGrade.view();
    FRemark = other->FRemark.view();
    FQDYear = other->FQDYear.view();
    FCalcRule = other->FCalcRule.view();
    FSummaryType = other->FSummaryType.view();
}

// The date is compared as an exact number, time of day included. Two otherwise equal surveys
// created on different days therefore differ, since a new survey starts with the current date.
bool TCaPrjSurvey::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPrjSurvey*>(Other);
    // The steel rule and summary mode count too: surveys that differ in them
    // compute different steel.
    return other && TCaPersistentBaseItem::Equals(Other) && FPrjAddress == other->FPrjAddress
        && FQDYear == other->FQDYear && FBzCorp == other->FBzCorp && FBzMan == other->FBzMan
        && FBzNo == other->FBzNo && FBzDate == other->FBzDate && FJsCorp == other->FJsCorp
        && FSjcorp == other->FSjcorp && FSgCorp == other->FSgCorp && FRemark == other->FRemark
        && FKzGrade == other->FKzGrade && FCalcRule == other->FCalcRule && FSummaryType == other->FSummaryType;
}

int TCaPrjSurvey::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<PRJSURVEY";
    AppendAttr(head, "PADR", FPrjAddress.view());
    AppendAttr(head, "BZC", FBzCorp.view());
    AppendAttr(head, "BZM", FBzMan.view());
    AppendAttr(head, "BZN", FBzNo.view());
    AppendAttr(head, "SJC", FSjcorp.view());
    AppendAttr(head, "SGC", FSgCorp.view());
    AppendAttr(head, "JSC", FJsCorp.view());
    // The date is saved as number text, which ReadSurveyAttributes turns back with TryStrToFloat.
    // The attribute names here and there must stay the same, or a saved field is not found again
    // on reading.
    AppendAttr(head, "BZD", XmlFloatToStr(FBzDate));
    AppendAttr(head, "RMK", FRemark.view());
    AppendAttr(head, "QDYear", FQDYear.view());
    AppendAttr(head, "KZG", FKzGrade.view());
    AppendAttr(head, "CR", FCalcRule.view());
    AppendAttr(head, "ST", FSummaryType.view());
    head += '>';
    WriteText(Stream, head);
    // The storage is nested, so it has to be written after the head is closed with '>' and before
    // the end tag.
    WriteChild(Stream, &FStorageData, {});
    WriteText(Stream, "</PRJSURVEY>");
    return 0;
}

int TCaPrjSurvey::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "PRJSURVEY")) {
        ReadSurveyAttributes(Attributes);
    } else if (kvld::SameText(Name, "SData")) {
        TObject* none = nullptr;
        // The storage first gets the attributes of its own element through the empty name, then
        // becomes Child so that the reader can hand it what is nested inside.
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    }
    return saxContinue;
}

void TCaPrjSurvey::ReadSurveyAttributes(const TCaSAXAttributes& Attributes)
{
    // Each stored field is assigned whether its attribute is there or not, so reading into a used
    // survey leaves no older values behind. A file without QDYear, for example, gives "2008", and
    // one without CR gives "11G101".
    FPrjAddress = Attributes.GetValueOr("PADR", {});
    FBzCorp = Attributes.GetValueFromName("BZC");
    FBzMan = Attributes.GetValueFromName("BZM");
    FBzNo = Attributes.GetValueFromName("BZN");
    FSjcorp = Attributes.GetValueFromName("SJC");
    FSgCorp = Attributes.GetValueFromName("SGC");
    FJsCorp = Attributes.GetValueFromName("JSC");
    std::string date;
    // The text is parsed only if BZD was found. A missing date and one that is no number, such as
    // "abc", both end as the current date, while "45000" is kept as 45000.
    if (!Attributes.TryGetValue("BZD", date) || !kvld::TryStrToFloat(date, FBzDate))
        FBzDate = kvld::Date();
    FRemark = Attributes.GetValueOr("RMK", {});
    FQDYear = Attributes.GetValueOr("QDYear", kDefaultQDYear);
    FKzGrade = Attributes.GetValueOr("KZG", kDefaultKzGrade);
    FCalcRule = Attributes.GetValueOr("CR", kDefaultCalcRule);
    FSummaryType = Attributes.GetValueOr("ST", kDefaultSummaryType);
}

std::string TCaPrjSurvey::GetPrjName() const
{
    // The survey has no name field for this: without an owner of type TCaBaseItem the name reads
    // as empty, and SetPrjName does nothing.
    auto* owner = dynamic_cast<const TCaBaseItem*>(GetOwner());
    return owner ? owner->GetName() : std::string();
}

void TCaPrjSurvey::SetPrjName(std::string_view Value)
{
    // This renames the owner itself, so the change shows wherever the owner's name is used.
    if (auto* owner = dynamic_cast<TCaBaseItem*>(GetOwner()))
        owner->SetName(Value);
}

int TCaPrjSurvey::GetFloors()
{
    // Asked anew at each call, so the count follows the project; a survey whose root is no
    // ICaProject answers 0.
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetFloorCount() : 0;
}

int TCaPrjSurvey::GetBasementFloors()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetBasementFloorCount() : 0;
}
