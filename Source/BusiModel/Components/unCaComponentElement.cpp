// The project component's element in the project file: its attributes in the
// fixed order, its parameters, its nested sub-components, its rule lists and
// rule results, and its steel.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/kvldLegacyItem.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// The project files of this version keep floor selections in their code form.
constexpr std::string_view kCodedFloorsVersion = "1.00.0000";

std::vector<std::string> Texts(const kvld::PageVector<kvld::PageString>& List)
{
    std::vector<std::string> texts;
    texts.reserve(List.size());
    for (const auto& entry : List)
        texts.emplace_back(entry.view());
    return texts;
}

void SetTexts(kvld::PageVector<kvld::PageString>& List, const std::vector<std::string>& Texts)
{
    List.clear();
    for (const std::string& text : Texts)
        List.emplace_back(text);
}

// A comma-text list attribute, else the one older files wrote instead; an
// element with neither empties the list.
void ReadListAttr(const TCaSAXAttributes& Attributes, std::string_view Code, std::string_view OldCode,
                  kvld::PageVector<kvld::PageString>& List)
{
    std::string text;
    if (Attributes.TryGetValue(Code, text) || Attributes.TryGetValue(OldCode, text))
        SetTexts(List, kvld::SplitCommaText(text));
    else
        List.clear();
}

bool BoolAttr(const TCaSAXAttributes& Attributes, std::string_view Code, bool Missing)
{
    std::string text;
    return Attributes.TryGetValue(Code, text) ? XmlStrToBool(text) : Missing;
}

std::int32_t IntAttr(const TCaSAXAttributes& Attributes, std::string_view Code, std::int32_t Missing)
{
    std::string text;
    std::int32_t value = 0;
    return Attributes.TryGetValue(Code, text) && kvld::TryStrToInt(text, value) ? value : Missing;
}

} // namespace

std::vector<std::string> TCaComponent::GetRelatedCompList() const { return Texts(FRelatedCompList); }
void TCaComponent::SetRelatedCompList(const std::vector<std::string>& Paths) { SetTexts(FRelatedCompList, Paths); }
std::vector<std::string> TCaComponent::GetPIDTexts() const { return Texts(FPIDList); }

int TCaComponent::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(head, "CCD", GetCompCode());
    AppendAttr(head, "SPC", GetSpecialCode());
    AppendAttr(head, "CS", GetCompSpec());
    AppendAttr(head, "SEL", XmlBoolToStr(GetSelected()));
    AppendAttr(head, "FL", FFloorsText.view());
    AppendAttr(head, "CC", GetCompCategory());
    AppendAttr(head, "CSC", GetCompSubClass());
    AppendAttr(head, "SL", GetSteelLimbs());
    AppendAttr(head, "SPL", "");
    AppendAttr(head, "ASG", "");
    AppendAttr(head, "TIT", FTieInType.view());
    AppendAttr(head, "AD", "");
    AppendAttr(head, "NT", FNoteText.view());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "AAQ", XmlBoolToStr(FIsPrjBondVal));
    AppendAttr(head, "CG", "");
    AppendAttr(head, "PIDList", kvld::JoinCommaText(Texts(FPIDList)));
    AppendAttr(head, "UPFCIDPATH", FUpFloorCompIDPath.view());
    AppendAttr(head, "DownFCIDPATH", FDownFloorCompIDPath.view());
    AppendAttr(head, "VS", XmlBoolToStr(FStoredVisible));
    AppendAttr(head, "IM", XmlBoolToStr(FIsMainEquipment));
    AppendAttr(head, "BPCID", FBluePrintComponentIDPath.view());
    AppendAttr(head, "CSUMID", FCompSummaryIDPath.view());
    AppendAttr(head, "TGUID", GetTemplateGUID());
    AppendAttr(head, "TBWID", GetTabWallCompIdPath());
    AppendAttr(head, "CDir", XmlIntToStr(GetCompDirect()));
    AppendAttr(head, "FSC", XmlBoolToStr(GetFromSysComp()));
    AppendAttr(head, "PRST", XmlBoolToStr(GetIsParasitic()));
    AppendAttr(head, "HSC", kvld::JoinCommaText(GetHostSubClassTexts()));
    AppendAttr(head, "LC", TCaBaseComponent::GetLocation());
    AppendAttr(head, "LM", XmlBoolToStr(FLocationModified));
    AppendAttr(head, "PID", XmlIntToStr(FPolygonID));
    AppendAttr(head, "MPS", XmlBoolToStr(FIsMultiPolygonSub));
    AppendAttr(head, "MPM", XmlBoolToStr(FIsMultiPolygonMaster));
    AppendAttr(head, "ICD", XmlBoolToStr(FIsChanged));
    AppendAttr(head, "IGZZCD", XmlBoolToStr(FRegenConstructPillars));
    AppendAttr(head, "ILTCD", XmlBoolToStr(FRegenLintels));
    AppendAttr(head, "ISCD", XmlBoolToStr(FIfSizeChange));
    AppendAttr(head, "ISSpan", XmlBoolToStr(FIfSpanBPComp));
    AppendAttr(head, "RClist", kvld::JoinCommaText(Texts(FRelatedCompList)));
    AppendAttr(head, "LctOnAx", GetLocationOnAxis());
    AppendAttr(head, "CFIDP", FCompFloorIDPath.view());
    // Read by every version, so they are kept too (after the others).
    AppendAttr(head, "BBB", XmlBoolToStr(FIsBreakByBoard));
    AppendAttr(head, "GID", XmlIntToStr(FGroupID));
    head += '>';
    WriteText(Stream, head);
    const std::string tail = "</" + name + ">";
    try {
        WriteChild(Stream, FParams, {});
        for (int i = 0; i < GetChildCount(); ++i)
            WriteChild(Stream, GetChild(i), "SUBCOMP");
        WriteRuleLists(Stream);
        if (ICaComponentSteel* steel = GetCaSteel())
            WriteChild(Stream, steel->GetSteelItem(), "Steel");
    } catch (...) {
        // The element stays closed for the reader; the failure is the caller's.
        WriteText(Stream, tail);
        throw;
    }
    // The pictures are no part of the element: a picture that cannot be
    // copied costs the picture, not the project file. Saving is no edit: the
    // image's place, set on the way, is not recorded for undo.
    if (HasComponentImage()) {
        kvld::TUndoSuspendScope suspended;
        (void)GetComponentImage().SavePictures();
    }
    WriteText(Stream, tail);
    return 0;
}

void TCaComponent::ReadIdentityAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    FName = Attributes.GetValueFromName("NM");
    SetIsCalculated(XmlStrToBool(Attributes.GetValueFromName("CA")));
    SetCode(Attributes.GetValueFromName("CD"));
    SetCompCode(Attributes.GetValueFromName("CCD"));
    FOwnCompCategory = Attributes.GetValueFromName("CC");
    FOwnCompSubClass = Attributes.GetValueFromName("CSC");
}

void TCaComponent::ReadOwnAttributes(const TCaSAXAttributes& Attributes)
{
    ReadIdentityAttributes(Attributes);
    SetSelected(XmlStrToBool(Attributes.GetValueFromName("SEL")));
    std::string floors = Attributes.GetValueFromName("FL");
    if (auto* project = dynamic_cast<ICaProject*>(GetRoot()); project && project->GetFileVersion() == kCodedFloorsVersion)
        floors = FloorListCodeToText(floors);
    FFloorsText = floors;
    FTieInType = Attributes.GetValueFromName("TIT");
    FNoteText = Attributes.GetValueFromName("NT");
    FIsPrjBondVal = XmlStrToBool(Attributes.GetValueFromName("AAQ"));

    FBluePrintComponentIDPath = Attributes.GetValueOr("BPCID", "");
    FCompSummaryIDPath = Attributes.GetValueOr("CSUMID", "");
    FCompFloorIDPath = Attributes.GetValueOr("CFIDP", "");
    ReadListAttr(Attributes, "PIDList", "BPLST", FPIDList);
    FUpFloorCompIDPath = Attributes.GetValueOr("UPFCIDPATH", "");
    FDownFloorCompIDPath = Attributes.GetValueOr("DownFCIDPATH", "");
    FStoredVisible = BoolAttr(Attributes, "VS", true);
    FIsMainEquipment = BoolAttr(Attributes, "IM", false);
    if (std::string guid; Attributes.TryGetValue("TGUID", guid))
        SetTemplateGUID(guid);
    if (std::string direction; Attributes.TryGetValue("CDir", direction))
        if (std::int32_t value = 0; kvld::TryStrToInt(direction, value))
            SetCompDirect(value == cdVertical ? cdVertical : cdHorizontal);
    SetFromSysComp(BoolAttr(Attributes, "FSC", false));
    SetTabWallCompIdPath(Attributes.GetValueOr("TBWID", ""));
    SetIsParasitic(BoolAttr(Attributes, "PRST", false));
    if (std::string hosts; Attributes.TryGetValue("HSC", hosts))
        SetHostSubClassTexts(kvld::SplitCommaText(hosts));
    // The stored text: the setter would mark it as typed.
    TCaBaseComponent::SetLocation(Attributes.GetValueOr("LC", ""));
    FLocationModified = BoolAttr(Attributes, "LM", false);
    FPolygonID = IntAttr(Attributes, "PID", -1);
    FIsMultiPolygonSub = BoolAttr(Attributes, "MPS", false);
    FIsMultiPolygonMaster = BoolAttr(Attributes, "MPM", false);
    FIsBreakByBoard = BoolAttr(Attributes, "BBB", false);
    SetSpecialCode(Attributes.GetValueOr("SPC", ""));
    FGroupID = IntAttr(Attributes, "GID", 0);
    FIsChanged = BoolAttr(Attributes, "ICD", false);
    FRegenConstructPillars = BoolAttr(Attributes, "IGZZCD", false);
    FRegenLintels = BoolAttr(Attributes, "ILTCD", false);
    FIfSizeChange = BoolAttr(Attributes, "ISCD", false);
    FIfSpanBPComp = BoolAttr(Attributes, "ISSpan", false);
    ReadListAttr(Attributes, "RClist", "RCList", FRelatedCompList);
    SetLocationOnAxis(Attributes.GetValueOr("LctOnAx", ""));
    TCaBaseComponent::SetSteelLimbs(Attributes.GetValueOr("SL", ""));
}

int TCaComponent::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, "COMP")) {
        ReadOwnAttributes(Attributes);
        return saxContinue;
    }
    if (StartRuleListElement(Name, Attributes, Child))
        return saxContinue;
    TObject* none = nullptr;
    if (kvld::SameText(Name, "CPLIST")) {
        if (!FParams)
            return saxContinue;
        kvld::TUndoSuspendScope suspended;
        if (auto* list = dynamic_cast<IList*>(FParams))
            list->Clear();
        Child = FParams;
        auto* element = dynamic_cast<ICaSAXElement*>(FParams);
        return element ? element->StartElement({}, Attributes, none) : saxContinue;
    } else if (kvld::SameText(Name, "PS")) {
        std::unique_ptr<TCaBaseParameterizeShape> shape =
            kvld::CreateParameterizeShape(Attributes.GetValueOr("PSTP", ""));
        if (!shape)
            return saxContinue;
        TCaBaseParameterizeShape* read = shape.get();
        SetParameterizeShape(std::move(shape));
        read->SetOwner(this);
        Child = read;
        return read->StartElement({}, Attributes, none);
    } else if (kvld::SameText(Name, "SUBCOMP")) {
        auto sub = kvld::MakeObject<TCaComponent>();
        sub->SetOwner(this);
        sub->SetXmlTag("SUBCOMP");
        sub->StartElement({}, Attributes, none);
        TCaComponent* read = sub.release();
        AddChild(read);
        Child = read;
    } else if (kvld::SameText(Name, "Steel")) {
        ICaComponentSteel* steel = GetCaSteel();
        if (!steel)
            return saxContinue;
        TCaPersistentBaseItem* read = steel->GetSteelItem();
        Child = read;
        return read->StartElement({}, Attributes, none);
    }
    // A legacy "Item" names a sub-component file whose content was never read:
    // it is passed over rather than appended empty.
    if (kvld::SameText(Name, "Item"))
        kvld::WarnLegacyItemSkipped();
    return saxContinue;
}

int TCaComponent::EndElement(std::string_view Name, int& Action)
{
    for (std::string_view own : {"COMP", "SUBCOMP", "GCOMP", "CombinComp"})
        if (kvld::SameText(Name, own))
            Action = saxActionPop;
    return saxContinue;
}
