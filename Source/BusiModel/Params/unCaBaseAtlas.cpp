/*
 * Reads, writes, copies and compares the atlas entries and their named parameters, and answers
 * parameter values to expressions and scripts. Reading runs from the entry down: ReadAttributes
 * takes its own attributes, CreateChild hands each known child element to one of three member
 * lists, and the parameter list makes its rows through the item factory, so the parameter class
 * must be registered first. Each lookup by name from an expression ends in GetParamValueText,
 * which makes that the one place where values are rounded.
 */
#include "BusiModel/Params/unCaBaseAtlas.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaAtlasParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaAtlasParam>, {})
KVLD_DEFINE_CLASS(TCaAtlasParamList, TCaBaseItemNotify, kvld::NewModelObject<TCaAtlasParamList>, {})
KVLD_DEFINE_CLASS(TCaBaseAtlas, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseAtlas>, {})

namespace {

// Maker handed to CopyEntriesFrom when a parameter list is assigned.
TCaAtlasParam* NewAtlasParam() { return kvld::NewObject<TCaAtlasParam>(); }

} // namespace

// TCaAtlasParamList::StartElement makes its rows from the class name in ParamType. This has to run
// before an atlas file is read, or the AP elements find no class and are left out.
void kvld::RegisterAtlasClasses() { TCaBaseItemFactory::GetInstance().RegisterClass(TCaAtlasParam::StaticClassInfo()); }

// ---- TCaAtlasParam ------------------------------------------------------------------------

void TCaAtlasParam::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAtlasParam*>(Source);
    // A source of another class, null or the parameter itself changes nothing.
    if (!source || source == this)
        return;
    SetName(source->GetName());
    FValue = source->FValue.view();
    FCode = source->FCode.view();
    FCadHandle = source->FCadHandle;
}

bool TCaAtlasParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaAtlasParam*>(Other);
    return other && GetName() == other->GetName() && FValue.view() == other->FValue.view() &&
           FCode.view() == other->FCode.view();
}

int TCaAtlasParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<" + GetElementName();
    // The class name is written because the list picks the class to create from it when the
    // element is read back.
    AppendAttr(element, "ParamType", ClassName());
    AppendAttr(element, "PN", GetName());
    AppendAttr(element, "PC", FCode.view());
    AppendAttr(element, "PV", FValue.view());
    AppendAttr(element, "CADEH", std::to_string(FCadHandle));
    WriteText(Stream, element + "/>");
    return 0;
}

void TCaAtlasParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetName(Attributes.GetValueOr("PN", ""));
    FCode = Attributes.GetValueOr("PC", "");
    FValue = Attributes.GetValueOr("PV", "");
    FCadHandle = kvld::StrToIntDef(Attributes.GetValueFromName("CADEH"), -1);
}

// ---- TCaAtlasParamList --------------------------------------------------------------------

std::string TCaAtlasParamList::GetParamValueText(std::string_view Name)
{
    // The search ends at the first match, even when its value is empty, so a later parameter of
    // the same name is not reached. Text that is not a number comes back as stored. A number is
    // rounded: at a precision of two, "1.239" gives "1.24".
    for (int i = 0; i < GetCount(); ++i) {
        const TCaAtlasParam* param = EntryAt(i);
        if (param->GetName() != Name)
            continue;
        std::string text = param->GetValueText();
        double value = 0;
        if (!kvld::TryStrToFloat(text, value))
            return text;
        return kvld::FloatToStr(RoundToDigit(value, static_cast<std::int8_t>(GetPrecision("ParamValue", "mm"))));
    }
    return {};
}

TCaAtlasParam* TCaAtlasParamList::FindParamByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAtlasParam* param = EntryAt(i); param->GetCode() == Code)
            return param;
    return nullptr;
}

TCaAtlasParam* TCaAtlasParamList::FindParamByLabelHandle(int Handle) const
{
    // A parameter without a drawing entity holds -1, so asking for -1 gives the first such
    // parameter rather than nullptr.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAtlasParam* param = EntryAt(i); param->GetCadHandle() == Handle)
            return param;
    return nullptr;
}

void TCaAtlasParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAtlasParamList*>(Source);
    if (source && source != this)
        CopyEntriesFrom(*source, this, NewAtlasParam);
}

bool TCaAtlasParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaAtlasParamList*>(Other);
    return other && kvld::EntriesEqual(*this, *other);
}

int TCaAtlasParamList::SaveToStream(kvld::TStream* Stream)
{ return kvld::SaveEntryElement(*this, Stream, "AP"); }

int TCaAtlasParamList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the list's own element, as sent by TCaBaseAtlas::CreateChild. The
    // list has no attributes of its own to read.
    if (Name.empty())
        return saxContinue;
    if (!kvld::SameText(Name, "AP"))
        return -1;
    // The unique_ptr keeps the new object until its class is known, so an object of the wrong
    // class is freed on the early return.
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(Attributes.GetValueOr("ParamType", "")));
    if (!made || !made->Is<TCaAtlasParam>())
        return saxContinue; // an unknown kind of parameter is left out
    // Ownership is given up only after the check. The lambda passes the finished object to
    // ReadNewEntry, which expects a maker.
    auto* param = static_cast<TCaAtlasParam*>(made.release());
    Child = kvld::ReadNewEntry(*this, this, Attributes, [param] { return param; });
    return saxContinue;
}

int TCaAtlasParamList::EndElement(std::string_view Name, int& Action)
{
    kvld::PopAtListEnd(Name, "APLIST", GetElementName(), Action);
    return saxContinue;
}

// ---- TCaBaseAtlas -------------------------------------------------------------------------

TCaBaseAtlas::TCaBaseAtlas()
{
    // The lists are members and live exactly as long as the entry, which is recorded as their
    // owner.
    FSteelInfoList.SetOwner(this);
    FAtlasParamList.SetOwner(this);
    FInputParamList.SetOwner(this);
}

void TCaBaseAtlas::TranslateVar(std::string_view Name, std::uint8_t, std::string& Text, std::string&, bool,
                                std::string_view, bool)
{
    // Only Text is set. An unknown name empties it, and the second text stays as the caller passed
    // it.
    Text = FAtlasParamList.GetParamValueText(Name);
}

bool TCaBaseAtlas::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    // Parameters carry no unit, so the unit is cleared whether or not the name is found. The
    // number is the rounded one: a stored "1.239" is answered as 1.24 at a precision of two.
    Unit.clear();
    return kvld::TryStrToFloat(FAtlasParamList.GetParamValueText(Name), Value);
}

bool TCaBaseAtlas::GetRuleText(std::string_view Name, std::string& Text)
{
    // Text is filled even when the result is false, so a caller can still show a value such as a
    // word that does not read as a number.
    Text = FAtlasParamList.GetParamValueText(Name);
    double value = 0;
    return kvld::TryStrToFloat(Text, value);
}

ICaScript* TCaBaseAtlas::GetNamespaceObject(std::string_view Name)
{
    // Returning the entry itself sends the names that follow back to its own atlas parameters.
    // Both namespace names must match exactly.
    if (Name == "参数")
        return this;
    if (Name == "图集")
        return &FInputParamList;
    return nullptr;
}

void TCaBaseAtlas::Assign(TObject* Source)
{
    // The base runs before the class check, so a source of another class still passes on what the
    // base takes from it.
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaBaseAtlas*>(Source);
    if (!source || source == this)
        return;
    FCADFileName = source->FCADFileName.view();
    FCG = source->FCG.view();
    FAC = source->FAC.view();
    FSteelInfoList.Assign(&source->FSteelInfoList);
    FAtlasParamList.Assign(&source->FAtlasParamList);
    FInputParamList.Assign(&source->FInputParamList);
}

bool TCaBaseAtlas::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseAtlas*>(Other);
    // The short texts are compared first, and the lists are walked only when those agree.
    return other && FCG.view() == other->FCG.view() && FCADFileName.view() == other->FCADFileName.view() &&
           FAC.view() == other->FAC.view() && FSteelInfoList.Equals(&other->FSteelInfoList) &&
           FAtlasParamList.Equals(&other->FAtlasParamList) && FInputParamList.Equals(&other->FInputParamList);
}

int TCaBaseAtlas::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<" + GetElementName();
    AppendAttr(element, "NM", GetName());
    AppendAttr(element, "CG", FCG.view());
    AppendAttr(element, "CADFN", FCADFileName.view());
    AppendAttr(element, "AC", FAC.view());
    WriteText(Stream, element + ">");
    // The steel rows and input parameters are written under names given here, which are the ones
    // CreateChild looks for. The atlas parameters use their list's own name, normally "APLIST". A
    // change on one side needs the same change on the other.
    WriteChild(Stream, &FSteelInfoList, "ICSILIST");
    WriteChild(Stream, &FAtlasParamList, {});
    WriteChild(Stream, &FInputParamList, "ICPLIST");
    WriteText(Stream, "</" + GetElementName() + ">");
    return 0;
}

void TCaBaseAtlas::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    try {
        SetName(Attributes.GetValueFromName("NM"));
        FCG = Attributes.GetValueFromName("CG");
        FCADFileName = Attributes.GetValueFromName("CADFN");
        FAC = Attributes.GetValueFromName("AC");
    } catch (...) {
        // When AC is missing, for example, the name and CG just read remain, the file name is
        // emptied and the exception goes on to the caller.
        FCADFileName = std::string_view();
        throw;
    }
}

void TCaBaseAtlas::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    TCaPersistentBaseItem* list = nullptr;
    if (kvld::SameText(Name, "ICSILIST")) {
        list = &FSteelInfoList;
    } else if (kvld::SameText(Name, "APLIST")) {
        // Rows read are added to the list, so it is emptied first and a second reading replaces
        // the parameters instead of doubling them.
        FAtlasParamList.Clear();
        list = &FAtlasParamList;
    } else if (kvld::SameText(Name, "ICPLIST")) {
        FInputParamList.Clear();
        list = &FInputParamList;
    } else {
        Code = -1;
        return;
    }
    // The empty name tells the list that this is its own opening element. Child then points to the
    // member list, so the elements that follow go to it; it is not a new object and stays owned by
    // the entry.
    TObject* none = nullptr;
    list->StartElement({}, Attributes, none);
    Child = list;
}
