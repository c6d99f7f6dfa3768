/*
 * Remembers which levels are expanded for each CPID and carries that state through XML. Levels are
 * addressed by their Chinese names, which LevelFlag maps to the flag that the getter and the
 * setter share. Entries come into the list in two ways: FindOrAddByCompID makes them on demand,
 * and CreateChild makes them while the XML is read. The component level's flag is kept in memory
 * only.
 */
#include "BusiModel/Components/unCaCompTypeExpand.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaCompTypeExpand, TCaBaseItemNotify, kvld::NewModelObject<TCaCompTypeExpand>, {})
KVLD_DEFINE_CLASS(TCaCompTypeExpandList, TCaBaseItemList, kvld::NewModelObject<TCaCompTypeExpandList>, {})

bool* TCaCompTypeExpand::LevelFlag(std::string_view LevelName)
{
    // Names are compared without regard to ASCII case. For an unknown name the nullptr below makes
    // the getter answer false and the setter do nothing.
    if (kvld::SameText(LevelName, "楼层"))
        return &FFloorExpanded;
    if (kvld::SameText(LevelName, "专业"))
        return &FSpecExpanded;
    if (kvld::SameText(LevelName, "构件大类"))
        return &FCategoryExpanded;
    if (kvld::SameText(LevelName, "构件小类"))
        return &FSubClassExpanded;
    if (kvld::SameText(LevelName, "构件"))
        return &FComponentExpanded;
    return nullptr;
}

bool TCaCompTypeExpand::GetLevelExpanded(std::string_view LevelName) const
{
    // The cast lets the const getter share the lookup; the flag is only read through it.
    const bool* flag = const_cast<TCaCompTypeExpand*>(this)->LevelFlag(LevelName);
    return flag && *flag;
}

void TCaCompTypeExpand::SetLevelExpanded(std::string_view LevelName, bool Value)
{
    if (bool* flag = LevelFlag(LevelName))
        *flag = Value;
}

int TCaCompTypeExpand::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<CPExpand";
    // The attribute names must match those in ReadAttributes, or saved states would not be found
    // again.
    AppendAttr(text, "CPID", FCPID.view());
    AppendAttr(text, "FLE", XmlBoolToStr(FFloorExpanded));
    AppendAttr(text, "CSpecE", XmlBoolToStr(FSpecExpanded));
    AppendAttr(text, "CCateE", XmlBoolToStr(FCategoryExpanded));
    AppendAttr(text, "CSubCE", XmlBoolToStr(FSubClassExpanded));
    text += "></CPExpand>";
    WriteText(Stream, text);
    return 0;
}

void TCaCompTypeExpand::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    try {
        // Fields are assigned one by one, so those read before a failure keep their new values
        // when the exception leaves.
        FCPID = Attributes.GetValueFromName("CPID");
        FFloorExpanded = XmlStrToBool(Attributes.GetValueFromName("FLE"));
        FSpecExpanded = XmlStrToBool(Attributes.GetValueFromName("CSpecE"));
        FCategoryExpanded = XmlStrToBool(Attributes.GetValueFromName("CCateE"));
        FSubClassExpanded = XmlStrToBool(Attributes.GetValueFromName("CSubCE"));
    } catch (const std::exception&) {
        throw kvld::Exception("read AcompTypeExpand Attribute error");
    }
}

TCaCompTypeExpand* TCaCompTypeExpandList::GetEntry(int Index) const
{
    return dynamic_cast<TCaCompTypeExpand*>(GetItem(Index));
}

TCaCompTypeExpand* TCaCompTypeExpandList::FindOrAddByCompID(std::string_view CompID)
{
    // A linear search: the first entry whose CPID matches exactly wins.
    for (TObject* item : FItems)
        if (auto* entry = dynamic_cast<TCaCompTypeExpand*>(item); entry && entry->GetCPID() == CompID)
            return entry;
    auto* entry = kvld::NewObject<TCaCompTypeExpand>();
    // The entry gets its CPID and owner before Add, so it is complete when it enters the list.
    entry->SetCPID(CompID);
    entry->SetOwner(this);
    Add(entry);
    return entry;
}

int TCaCompTypeExpandList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<CPTEList >");
    for (TObject* item : FItems)
        WriteChild(Stream, item, {});
    WriteText(Stream, "</CPTEList>");
    return 0;
}

void TCaCompTypeExpandList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    if (!kvld::SameText(Name, "CPExpand"))
        return;
    // Reading does not look for an existing CPID: a repeated one gives a second entry, and
    // FindOrAddByCompID then returns the earlier.
    auto* entry = kvld::NewObject<TCaCompTypeExpand>();
    entry->SetOwner(this);
    Add(entry);
    TObject* none = nullptr;
    // The list has received the entry's opening tag, so it hands the attributes on here; none
    // merely fills the child argument.
    entry->StartElement({}, Attributes, none);
    Child = entry;
}
