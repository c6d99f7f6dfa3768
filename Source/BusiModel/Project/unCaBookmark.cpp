/*
 * Writes a bookmark and its view rectangle as XML and reads them back. SaveToStream puts the
 * bookmark's own values into attributes and lets the storage data and the snapshot write
 * themselves as child elements. On reading, StartElement takes the attributes of the bookmark's
 * element and passes the two child elements on to the members they belong to. Saving into a folder
 * goes through TGuidFileStorage unless the bookmark is marked as missing its file.
 */
#include "BusiModel/Project/unCaBookmark.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSnapshot, TCaPersistentBaseItem, kvld::NewModelObject<TCaSnapshot>, {})
KVLD_DEFINE_CLASS(TCaBookmark, TCaPersistentBaseItem, kvld::NewModelObject<TCaBookmark>, {})

namespace {

bool RequiredBoolAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    return XmlStrToBool(Attributes.GetValueFromName(Name));
}

} // namespace

// ---- TCaSnapshot -------------------------------------------------------------

int TCaSnapshot::SaveToStream(kvld::TStream* Stream)
{
    // The attribute names must stay the same as in ReadAttributes, which looks them up by name;
    // their order does not matter there.
    std::string text = "<Snapshot";
    AppendAttr(text, "Visible", XmlBoolToStr(Visible));
    AppendAttr(text, "Top", XmlIntToStr(Top));
    AppendAttr(text, "Bottom", XmlIntToStr(Bottom));
    AppendAttr(text, "Left", XmlIntToStr(Left));
    AppendAttr(text, "Right", XmlIntToStr(Right));
    WriteText(Stream, text + ">");
    WriteText(Stream, "</Snapshot>");
    return 0;
}

void TCaSnapshot::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The fields are set one after another, so if a later attribute is refused with an exception,
    // the earlier fields already hold the new values.
    Visible = RequiredBoolAttr(Attributes, "Visible");
    Top = kvld::RequiredIntAttr(Attributes, "Top");
    Bottom = kvld::RequiredIntAttr(Attributes, "Bottom");
    Left = kvld::RequiredIntAttr(Attributes, "Left");
    Right = kvld::RequiredIntAttr(Attributes, "Right");
}

// ---- TCaBookmark -------------------------------------------------------------

// The snapshot's owner is the bookmark, so that a failed write of it reaches
// the project; it takes no ID of its own.
TCaBookmark::TCaBookmark() : kvld::TGuidFileStorage(this) { FSnapshot.SetOwner(this); }

int TCaBookmark::SaveToStream(kvld::TStream* Stream)
{
    // The opening tag is put together in memory and written in one piece before the children.
    std::string head = "<Bookmark";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "Visible", XmlBoolToStr(FVisible));
    AppendAttr(head, "Color", XmlIntToStr(FColor));
    AppendAttr(head, "Title", FTitle.view());
    AppendAttr(head, "SortOrder", XmlIntToStr(FSortOrder));
    AppendAttr(head, "ImageFile", FImageFile.view());
    AppendAttr(head, "BluePrintID", XmlIntToStr(FBluePrintID));
    AppendAttr(head, "Tag", FTagText.view());
    AppendAttr(head, "PageNumber", XmlIntToStr(FPageNumber));
    AppendAttr(head, "PosX", XmlFloatToStr(FPosX));
    AppendAttr(head, "PosY", XmlFloatToStr(FPosY));
    AppendAttr(head, "OffsetHorz", XmlFloatToStr(FOffsetHorz));
    AppendAttr(head, "OffsetVert", XmlFloatToStr(FOffsetVert));
    AppendAttr(head, "Zoom", XmlFloatToStr(FZoom));
    AppendAttr(head, "HasSnap", XmlBoolToStr(FHasSnap));
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    // The snapshot is written even when HasSnap is false; the flag does not decide whether the
    // element is there.
    WriteChild(Stream, &FSnapshot, {});
    WriteText(Stream, "</Bookmark>");
    return 0;
}

int TCaBookmark::SaveToFolder(const std::filesystem::path& Folder)
{
    // A bookmark marked as missing holds little more than its GUID. Writing it would put a file of
    // default values under the missing file's name, and the next load would take that for the real
    // bookmark.
    return FFileMissing ? 0 : TGuidFileStorage::SaveToFolder(Folder);
}

// Elements are told apart by name in any ASCII case, so the two children may come in either order.
// Unknown elements are passed over without an error.
int TCaBookmark::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "Bookmark")) {
        ReadBookmarkAttributes(Attributes);
    } else if (kvld::SameText(Name, "SData")) {
        // The child's opening tag has already arrived here, so its attributes are handed on by a
        // direct call. The separate variable takes whatever child that call reports, and Child is
        // then set to the member itself. It points into this bookmark, which keeps ownership.
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    } else if (kvld::SameText(Name, "Snapshot")) {
        FSnapshot.StartElement({}, Attributes, none);
        Child = &FSnapshot;
    }
    return saxContinue;
}

void TCaBookmark::ReadBookmarkAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    SetName(Attributes.GetValueFromName("NM"));
    FVisible = RequiredBoolAttr(Attributes, "Visible");
    FColor = kvld::RequiredIntAttr(Attributes, "Color");
    FSortOrder = kvld::RequiredIntAttr(Attributes, "SortOrder");
    FImageFile = Attributes.GetValueFromName("ImageFile");
    FBluePrintID = kvld::RequiredIntAttr(Attributes, "BluePrintID");
    FPageNumber = kvld::RequiredIntAttr(Attributes, "PageNumber");
    FPosX = kvld::RequiredFloatAttr(Attributes, "PosX");
    FPosY = kvld::RequiredFloatAttr(Attributes, "PosY");
    FOffsetHorz = kvld::RequiredFloatAttr(Attributes, "OffsetHorz");
    FOffsetVert = kvld::RequiredFloatAttr(Attributes, "OffsetVert");
    FZoom = kvld::RequiredFloatAttr(Attributes, "Zoom");
    // Taken from its own attribute, not from the presence of a Snapshot element.
    FHasSnap = RequiredBoolAttr(Attributes, "HasSnap");
}
