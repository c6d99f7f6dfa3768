/*
 * Models a component that owns an atlas besides its inherited parameters, children and steel, and
 * has its own XML format. Reading starts with the own element, whose attributes fill the
 * component; nested elements then go to the rule lists, a new sub-component, the atlas or the
 * inherited reader. Saving writes the attributes first and the atlas last, with sub-components as
 * nested elements. Calculation runs the inherited part and then the installed atlas calculator.
 * The atlas is made with the component and released with it, which is why the methods use it
 * without a null check.
 */
#include "BusiModel/Params/unCaManualInputComp.h"

#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"

#include <filesystem>

KVLD_DEFINE_CLASS(TCaManualInputComp, TCaComponent, kvld::NewModelObject<TCaManualInputComp>, {})

namespace {

constexpr std::string_view kOwnElement = "MIComp";
constexpr std::string_view kSubElement = "SUBCOMP";
// A component read without a discipline belongs to the building works.
constexpr std::string_view kDefaultSpec = "建筑工程";

// Missing applies to an absent attribute alone; one that is present goes through XmlStrToBool
// whatever its text. Without VS a component is read as visible, without ICD as unchanged.
bool BoolAttr(const TCaSAXAttributes& Attributes, std::string_view Code, bool Missing)
{
    std::string text;
    return Attributes.TryGetValue(Code, text) ? XmlStrToBool(text) : Missing;
}

} // namespace

TCaManualInputComp::TCaManualInputComp()
{
    FAtlas.reset(kvld::MakeObject<TCaBaseAtlas>());
    FAtlas->SetOwner(this);
}

// Releases the atlas while the rest of the component, its owner, still stands; left to member
// destruction it would go after FOwnCompSpec, which is declared later.
TCaManualInputComp::~TCaManualInputComp() { FAtlas.reset(); }

bool TCaManualInputComp::UsesAtlas()
{
    auto* params = dynamic_cast<TCaCompParamList*>(GetParamList());
    if (!params)
        return false;
    for (int i = 0; i < params->GetCount(); ++i)
        if (TCaCompParam* param = params->Items(i); param && param->GetParamExpr().find("图集!") != std::string::npos)
            return true;
    return false;
}

TObject* TCaManualInputComp::FindAtlasItem(int Number) const
{
    // Parameters are asked first, so a number known to both lists yields the parameter; the caller
    // has to test the class of the result.
    if (TCaAtlasParam* param = FAtlas->GetAtlasParamList().FindParamByLabelHandle(Number))
        return param;
    return FAtlas->GetSteelInfoList().FindByCadHandle(Number);
}

int TCaManualInputComp::GetSortPriority() const
{
    // GetCompSubClass cannot be called on a const object, while this override must be const, hence
    // the cast.
    auto& self = const_cast<TCaManualInputComp&>(*this);
    return TCaComponentSortOrder::GetManualInputSortPriority(GetCompCategory(), self.GetCompSubClass());
}

ICaScript* TCaManualInputComp::ResolveObjectPath(std::string_view Path)
{
    if (Path != "图集")
        return TCaComponent::ResolveObjectPath(Path);
    TCaInputCompParamList& inputs = FAtlas->GetInputParamList();
    return inputs.GetCount() > 0 ? &inputs : nullptr;
}

int TCaManualInputComp::Calculate()
{
    // The inherited calculation comes first, so the calculator works on a component already
    // calculated. With no calculator installed the step is skipped, and nothing it yields reaches
    // the returned result.
    const int result = TCaComponent::Calculate();
    if (const auto& calculator = kvld::ParamsState().FAtlasSteelCalculator)
        calculator(*this);
    return result;
}

void TCaManualInputComp::Assign(TObject* Source)
{
    TCaComponent::Assign(Source);
    if (auto* other = dynamic_cast<TCaManualInputComp*>(Source); other && other != this)
        FAtlas->Assign(other->FAtlas.get());
}

int TCaManualInputComp::SaveToStream(kvld::TStream* Stream)
{
    // Any element name but SUBCOMP is written as MIComp, so the closing tag is one of the two that
    // EndElement pops on.
    const std::string name(kvld::SameText(GetElementName(), kSubElement) ? kSubElement : kOwnElement);
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(head, "CCD", GetCompCode());
    AppendAttr(head, "SPC", GetSpecialCode());
    AppendAttr(head, "CS", GetCompSpec());
    AppendAttr(head, "SEL", XmlBoolToStr(GetSelected()));
    AppendAttr(head, "CC", GetCompCategory());
    AppendAttr(head, "CSC", GetCompSubClass());
    AppendAttr(head, "SL", GetSteelLimbs());
    AppendAttr(head, "TIT", GetTieInType());
    AppendAttr(head, "NT", GetNoteText());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "AAQ", XmlBoolToStr(GetIsPrjBondVal()));
    AppendAttr(head, "BPCID", GetBluePrintComponentIDPath());
    AppendAttr(head, "CSUMID", GetCompSummaryIDPath());
    AppendAttr(head, "TGUID", GetTemplateGUID());
    AppendAttr(head, "TBWID", GetTabWallCompIdPath());
    AppendAttr(head, "FSC", XmlBoolToStr(GetFromSysComp()));
    AppendAttr(head, "PRST", XmlBoolToStr(GetIsParasitic()));
    AppendAttr(head, "HSC", kvld::JoinCommaText(GetHostSubClassTexts()));
    AppendAttr(head, "PID", XmlIntToStr(GetPolygonID()));
    AppendAttr(head, "MPS", XmlBoolToStr(GetIsMultiPolygonSub()));
    AppendAttr(head, "MPM", XmlBoolToStr(GetIsMultiPolygonMaster()));
    AppendAttr(head, "ICD", XmlBoolToStr(GetIsChanged()));
    AppendAttr(head, "IGZZCD", XmlBoolToStr(GetRegenConstructPillars()));
    AppendAttr(head, "ILTCD", XmlBoolToStr(GetRegenLintels()));
    AppendAttr(head, "ISCD", XmlBoolToStr(GetIfSizeChange()));
    AppendAttr(head, "ISSpan", XmlBoolToStr(GetIfSpanBPComp()));
    AppendAttr(head, "RClist", kvld::JoinCommaText(GetRelatedCompList()));
    head += '>';
    WriteText(Stream, head);
    // A child that fails to write marks the save failed and the element goes on.
    const std::string tail = "</" + name + ">";
    try {
        WriteChild(Stream, GetParamList(), {});
        for (int i = 0; i < GetChildCount(); ++i)
            WriteChild(Stream, GetChild(i), kSubElement);
        WriteRuleLists(Stream);
        if (ICaComponentSteel* steel = GetCaSteel())
            WriteChild(Stream, steel->GetSteelItem(), "Steel");
        // A picture that cannot be copied costs the picture, not the file;
        // saving is no edit.
        if (HasComponentImage()) {
            kvld::TUndoSuspendScope suspended;
            (void)GetComponentImage().SavePictures();
        }
        WriteChild(Stream, FAtlas.get(), "Atlas");
    } catch (...) {
        // The element stays closed for the reader; the failure is the caller's.
        WriteText(Stream, tail);
        throw;
    }
    WriteText(Stream, tail);
    return 0;
}

void TCaManualInputComp::ReadMICompAttributes(const TCaSAXAttributes& Attributes)
{
    ReadIdentityAttributes(Attributes);
    FOwnCompSpec = Attributes.GetValueOr("CS", kDefaultSpec);
    SetSelected(XmlStrToBool(Attributes.GetValueFromName("SEL")));
    SetTieInType(Attributes.GetValueFromName("TIT"));
    SetNoteText(Attributes.GetValueFromName("NT"));
    SetIsPrjBondVal(XmlStrToBool(Attributes.GetValueFromName("AAQ")));
    SetCompSummaryIDPath(Attributes.GetValueOr("CSUMID", ""));
    SetStoredVisible(BoolAttr(Attributes, "VS", true));
    // An absent TGUID or HSC leaves the value the component already holds, whereas an absent
    // related list is replaced by an empty one further down.
    if (std::string guid; Attributes.TryGetValue("TGUID", guid))
        SetTemplateGUID(guid);
    SetFromSysComp(BoolAttr(Attributes, "FSC", false));
    SetTabWallCompIdPath(Attributes.GetValueOr("TBWID", ""));
    SetIsParasitic(BoolAttr(Attributes, "PRST", false));
    if (std::string hosts; Attributes.TryGetValue("HSC", hosts))
        SetHostSubClassTexts(kvld::SplitCommaText(hosts));
    std::int32_t number = 0;
    // The variable is shared with GID below, and the result of TryStrToInt decides whether it is
    // used, so a leftover from PID cannot end up as the group. A PID of 12 gives 12 and text that
    // does not parse gives -1; for GID the fallback is 0.
    SetPolygonID(kvld::TryStrToInt(Attributes.GetValueOr("PID", ""), number) ? number : -1);
    SetIsMultiPolygonSub(BoolAttr(Attributes, "MPS", false));
    SetIsMultiPolygonMaster(BoolAttr(Attributes, "MPM", false));
    SetSpecialCode(Attributes.GetValueOr("SPC", ""));
    SetGroupID(kvld::TryStrToInt(Attributes.GetValueOr("GID", ""), number) ? number : 0);
    SetIsChanged(BoolAttr(Attributes, "ICD", false));
    SetRegenConstructPillars(BoolAttr(Attributes, "IGZZCD", false));
    SetRegenLintels(BoolAttr(Attributes, "ILTCD", false));
    SetIfSizeChange(BoolAttr(Attributes, "ISCD", false));
    SetIfSpanBPComp(BoolAttr(Attributes, "ISSpan", false));
    std::string related;
    // SaveToStream writes RClist, but RCList is accepted too and wins when both are there, because
    // the second lookup runs only after the first fails.
    if (Attributes.TryGetValue("RCList", related) || Attributes.TryGetValue("RClist", related))
        SetRelatedCompList(kvld::SplitCommaText(related));
    else
        SetRelatedCompList({});
    // The qualified call runs the TCaBaseComponent version directly and bypasses any override of
    // it.
    TCaBaseComponent::SetSteelLimbs(Attributes.GetValueOr("SL", ""));
}

TCaManualInputComp* TCaManualInputComp::AddNewSub(const TCaSAXAttributes* Attributes)
{
    auto sub = kvld::MakeObject<TCaManualInputComp>();
    sub->SetOwner(this);
    sub->SetXmlTag(kSubElement);
    if (Attributes) {
        TObject* none = nullptr;
        // The empty name leads StartElement to its own-element branch, so the attributes fill the
        // new component itself; SUBCOMP would make it add a further child.
        sub->StartElement({}, *Attributes, none);
    }
    TCaManualInputComp* added = sub.release();
    AddChild(added);
    return added;
}

int TCaManualInputComp::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, kOwnElement)) {
        ReadMICompAttributes(Attributes);
        return saxContinue;
    }
    if (StartRuleListElement(Name, Attributes, Child))
        return saxContinue;
    if (kvld::SameText(Name, kSubElement)) {
        Child = AddNewSub(&Attributes);
    } else if (kvld::SameText(Name, "Item")) {
        // Only a file named by a GUID in the image folder stands for a sub-component.
        const std::string guid = Attributes.GetValueOr("GUID", "");
        const std::string folder = GetComponentImage().GetFolder();
        std::error_code error;
        // The GUID test comes before the path is built, so other text never reaches the file
        // system. The error_code overload answers false on a failed query, where the plain one
        // would throw.
        if (kvld::IsGuidText(guid) && !folder.empty() &&
            std::filesystem::is_regular_file(std::filesystem::path(folder) / (guid + ".xml"), error))
            AddNewSub(nullptr)->GetComponentImage().SetFolder(folder);
    } else if (kvld::SameText(Name, "Atlas")) {
        // The existing atlas is filled in place and becomes the receiver of the nested elements;
        // no second atlas is made.
        Child = FAtlas.get();
        TObject* none = nullptr;
        return FAtlas->StartElement({}, Attributes, none);
    } else if (kvld::SameText(Name, "CPLIST") || kvld::SameText(Name, "PS") || kvld::SameText(Name, "Steel")) {
        // Just these three names go to the inherited reader; an element not named in this chain is
        // passed over with Child unchanged.
        return TCaComponent::StartElement(Name, Attributes, Child);
    }
    return saxContinue;
}

int TCaManualInputComp::EndElement(std::string_view Name, int& Action)
{
    // A sub-component receives its own closing tag, since its parent made it the Child at the
    // opening one, so both names must pop.
    if (kvld::SameText(Name, kOwnElement) || kvld::SameText(Name, kSubElement))
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

void RegisterManualInputCompClasses() { TClassRegistry::Instance().Register(TCaManualInputComp::StaticClassInfo()); }

} // namespace kvld
