/*
 * Keeps a group of library components as a list of their GUIDs plus the two condition lists that
 * define the group. AssignFromSysComp sets the name and conditions from a component,
 * MatchesSysComp tests another component against them, and AddSysComp and RemoveSysComp only
 * maintain the GUID list without testing the match. SaveToStream and StartElement are a pair: the
 * attribute and child names of one must agree with those of the other.
 */
#include "BusiModel/Statistics/unCaSysCompSummary.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentStoreIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaSysCompSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaSysCompSummary>, {})

TCaSysCompSummary::TCaSysCompSummary() : kvld::TGuidFileStorage(this)
{
    FCompSumCondList.SetOwner(this);
    FInputParamCondList.SetOwner(this);
    FGuidItemList.SetOwner(this);
}

bool TCaSysCompSummary::HasGuidItemCode(std::string_view Code) const
{
    for (int i = 0; i < FGuidItemList.GetCount(); ++i)
        if (const TCaGuidItem* item = FGuidItemList.GetGuidItem(i); item && kvld::SameText(item->GetListCode(), Code))
            return true;
    return false;
}

std::vector<std::string> TCaSysCompSummary::GetSysCompGUIDList() const
{
    std::vector<std::string> guids;
    for (const kvld::PageString& guid : FSysCompGUIDs)
        guids.push_back(guid.str());
    return guids;
}

bool TCaSysCompSummary::HasSysCompGUID(std::string_view GUID) const
{
    // The comparison is exact, so GUIDs that differ in case count as different, unlike the list
    // codes in HasGuidItemCode.
    return std::any_of(FSysCompGUIDs.begin(), FSysCompGUIDs.end(),
                       [GUID](const kvld::PageString& Listed) { return Listed.view() == GUID; });
}

bool TCaSysCompSummary::SharesSysCompGUID(const std::vector<std::string>* GUIDs) const
{
    return GUIDs && std::any_of(GUIDs->begin(), GUIDs->end(),
                                [this](const std::string& GUID) { return HasSysCompGUID(GUID); });
}

// The class is tested by its registered name, which also accepts descendants. Callers take an
// empty result to mean "no library component", so a library component whose GUID is empty is
// refused in the same way.
std::string TCaSysCompSummary::SysCompGUIDOf(TObject* SysComp)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(SysComp);
    if (!component || !component->ClassInfo().InheritsFrom("TCaSysComponent"))
        return {};
    return component->GetGUID();
}

bool TCaSysCompSummary::MatchesCompSummary(TCaCompSummary* CompSummary)
{
    // The null test must stay first, since both comparisons read CompSummary.
    return CompSummary && FCompSumCondList.Equals(&CompSummary->GetCompSumCondList()) &&
           FInputParamCondList.Equals(&CompSummary->GetInputParamCondList());
}

bool TCaSysCompSummary::MatchesSysComp(TObject* SysComp)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(SysComp);
    // A non-empty GUID proves that the cast above succeeded; only then may component be
    // dereferenced, so the order of the two tests matters.
    if (SysCompGUIDOf(SysComp).empty() || !kvld::SameText(component->GetName(), GetName()))
        return false;
    // The conditions are built into temporary lists, so a test leaves the group's own conditions
    // unchanged.
    TCaCompSumCondList sumConds;
    TCaInputParamCondList inputConds;
    sumConds.BuildFromComponent(component);
    inputConds.BuildFromComponent(component);
    return sumConds.Equals(&FCompSumCondList) && inputConds.Equals(&FInputParamCondList);
}

bool TCaSysCompSummary::AddSysComp(TObject* SysComp)
{
    const std::string guid = SysCompGUIDOf(SysComp);
    // Refusing a listed GUID keeps repeated calls for one component from adding it twice.
    if (guid.empty() || HasSysCompGUID(guid))
        return false;
    FSysCompGUIDs.emplace_back(guid);
    return true;
}

bool TCaSysCompSummary::RemoveSysComp(TObject* SysComp)
{
    const std::string guid = SysCompGUIDOf(SysComp);
    const auto found = std::find_if(FSysCompGUIDs.begin(), FSysCompGUIDs.end(),
                                    [&guid](const kvld::PageString& Listed) { return Listed.view() == guid; });
    if (guid.empty() || found == FSysCompGUIDs.end())
        return false;
    FSysCompGUIDs.erase(found);
    return true;
}

void TCaSysCompSummary::AssignFromSysComp(TObject* SysComp)
{
    // This guard also covers null and objects of other classes, so component is valid below.
    if (SysCompGUIDOf(SysComp).empty())
        return;
    auto* component = dynamic_cast<TCaBaseComponent*>(SysComp);
    // A name that differs only in case is left alone: a summary named "ab" keeps that spelling
    // when the component is called "AB".
    if (const std::string name = component->GetName(); !kvld::SameText(name, GetName()))
        SetName(name);
    FCompSumCondList.BuildFromComponent(component);
    FInputParamCondList.BuildFromComponent(component);
}

void TCaSysCompSummary::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSysCompSummary*>(Source);
    if (!source || source == this)
        return;
    // The base copies its values first; CopyContentFrom then adds the group's own data. It repeats
    // the null and self tests because it can also be called directly.
    TCaPersistentBaseItem::Assign(Source);
    CopyContentFrom(source);
}

void TCaSysCompSummary::CopyContentFrom(TCaSysCompSummary* Source)
{
    if (!Source || Source == this)
        return;
    FCompSumCondList.Assign(&Source->FCompSumCondList);
    FInputParamCondList.Assign(&Source->FInputParamCondList);
    FGuidItemList.Assign(&Source->FGuidItemList);
    FSysCompGUIDs = Source->FSysCompGUIDs;
    FStorageData.Assign(&Source->FStorageData);
}

void TCaSysCompSummary::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    // Walks up the owners and tells only the nearest one that is a component store. The walk ends
    // without a call when the chain runs out or reaches an owner that is not a TCaBaseItem, since
    // such an owner cannot be asked for its own.
    for (TObject* owner = GetOwner(); owner;) {
        if (auto* store = dynamic_cast<ICaComponentStore*>(owner)) {
            store->SysCompSummaryRemoving(this);
            return;
        }
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
}

int TCaSysCompSummary::SaveToFolder(const std::filesystem::path& Folder)
{
    // The folder is stored before the write, so it is remembered even when the write fails.
    FStorageFolder = Folder.native();
    return kvld::TGuidFileStorage::SaveToFolder(Folder);
}

int TCaSysCompSummary::LoadFromFile(const std::filesystem::path& File)
{
    FStorageFolder = File.parent_path().native();
    return kvld::TGuidFileStorage::LoadFromFile(File);
}

int TCaSysCompSummary::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SYSCOMPSUMMARY";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    // The GUIDs travel as one comma text in a single attribute, which StartElement splits again.
    AppendAttr(head, "SCGUIDLT", kvld::JoinCommaText(GetSysCompGUIDList()));
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    WriteChild(Stream, &FCompSumCondList, {});
    WriteChild(Stream, &FInputParamCondList, {});
    WriteChild(Stream, &FGuidItemList, {});
    WriteText(Stream, "</SYSCOMPSUMMARY>");
    return 0;
}

int TCaSysCompSummary::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name is treated like the summary's own element. Its attributes replace the ID, the
    // name and the GUID list, so reading into a used summary does not add to the old GUIDs; a
    // missing name or GUID attribute leaves that value empty.
    if (Name.empty() || kvld::SameText(Name, "SYSCOMPSUMMARY")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        SetName(Attributes.GetValueOr("NM", ""));
        FSysCompGUIDs.clear();
        for (const std::string& guid : kvld::SplitCommaText(Attributes.GetValueOr("SCGUIDLT", "")))
            if (!guid.empty())
                FSysCompGUIDs.emplace_back(guid);
    } else {
        // Any other element is matched against the parts by name; these are the four parts that
        // SaveToStream writes as children.
        kvld::ReadSummaryPart(Name, Attributes, Child,
                              {
                                  {"SData", &FStorageData},
                                  {"CSCL", &FCompSumCondList, &FCompSumCondList},
                                  {"IPCL", &FInputParamCondList, &FInputParamCondList},
                                  {"GILST", &FGuidItemList, &FGuidItemList},
                              });
    }
    return saxContinue;
}
