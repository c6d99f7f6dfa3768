/*
 * Writes and reads the element of a list kept in its own file: attributes first, then the storage
 * data, then the entries a derived list supplies. The storage data also holds the GUID that names
 * the file, which is why SetGUID checks a GUID before storing it.
 */
#include "BusiModel/Foundation/kvldGuidFileList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

KVLD_DEFINE_CLASS(TGuidFileList, TCaBaseItemNotify, nullptr, {})

TGuidFileList::TGuidFileList(const char* ElementName, bool WritesCalculated)
    : TGuidFileStorage(this), FElementName(ElementName), FWritesCalculated(WritesCalculated)
{
}

int TGuidFileList::SaveToStream(TStream* Stream)
{
    std::string head = "<";
    head += FElementName;
    AppendAttr(head, "ID", GetID());
    if (FWritesCalculated)
        AppendAttr(head, "CA", XmlBoolToStr(FCalculated));
    head += '>';
    WriteText(Stream, head);
    WriteChild(Stream, &FStorageData, {});
    WriteEntries(Stream);
    WriteText(Stream, std::string("</") + FElementName + ">");
    return 0;
}

int TGuidFileList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || SameText(Name, FElementName)) {
        // The ID is parsed as a signed 32-bit number and kept as unsigned, so "-1" becomes
        // 4294967295.
        const std::int32_t id = StrToInt(Attributes.GetValueFromName("ID"));
        SetIDValue(static_cast<std::uint32_t>(id));
        RegisterIDPath();
        if (FWritesCalculated)
            FCalculated = XmlStrToBool(Attributes.GetValueOr("CA", "F"));
    } else if (SameText(Name, "SData")) {
        TObject* none = nullptr;
        // The storage data takes its attributes here at once; handing it out as Child afterwards
        // lets it read what lies inside the element.
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    }
    return saxContinue;
}

bool TGuidFileList::Equals(TObject* Other)
{
    // The cast also lets derived classes through, so the class infos are compared as well. The
    // entries play no part in the result.
    auto* other = dynamic_cast<TGuidFileList*>(Other);
    return other && &other->ClassInfo() == &ClassInfo() && other->GetID() == GetID() && other->GetGUID() == GetGUID()
        && other->FCalculated == FCalculated;
}

void TGuidFileList::SetGUID(std::string_view GUID)
{
    // Called only for its check: a malformed GUID raises here, before the stored one is touched,
    // and the returned name is dropped.
    GuidFileName(GUID);
    FStorageData.SetGUID(GUID);
}

} // namespace kvld
