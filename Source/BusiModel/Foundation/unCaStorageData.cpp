/*
 * Gives a copyable model object its identity and its link to the object it was copied from,
 * carries both through XML attributes, and snapshots them in a memento. Assigning records where a
 * copy came from without taking over the source's identity.
 */
#include "BusiModel/Foundation/unCaStorageData.h"

#include "BusiModel/Foundation/unCaIDGenerator.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldGuid.h"

KVLD_DEFINE_CLASS(TCaStorageData, TCaPersistentBaseItem, kvld::NewModelObject<TCaStorageData>, {})
KVLD_DEFINE_CLASS(TCaStorageDataMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaStorageDataMemenTo>, {})

TCaStorageData::TCaStorageData() : FGUID(NewGUIDString()) {}

void TCaStorageData::Assign(TObject* Source)
{
    if (auto* other = dynamic_cast<TCaStorageData*>(Source)) {
        // Takes the source's own GUID, not its parent: if B is assigned from A and C from B, C
        // points to B.
        FParentID = other->FGUID.view();
        FIsModified = true;
    }
}

int TCaStorageData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SData";
    AppendAttr(head, "GUID", FGUID.view());
    AppendAttr(head, "ParentID", FParentID.view());
    head += '>';
    // A failed write is recorded and the closing tag still goes out.
    WriteText(Stream, head);
    WriteText(Stream, "</SData>");
    return 0;
}

void TCaStorageData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    FGUID = Attributes.TryGetValue("GUID", value) ? std::string_view(value) : std::string_view();
    // A missing attribute selects the empty view, so GUID text still in value cannot end up here.
    FParentID = Attributes.TryGetValue("ParentID", value) ? std::string_view(value) : std::string_view();
    // Construction marks the object modified, so loading must clear the flag.
    FIsModified = false;
}

void TCaStorageDataMemenTo::SaveState(TObject* Object)
{
    if (auto* data = dynamic_cast<TCaStorageData*>(Object)) {
        FIsModified = data->FIsModified;
        FGUID = data->FGUID.view();
        FParentID = data->FParentID.view();
    }
}

void TCaStorageDataMemenTo::RestoreState(TObject* Object)
{
    if (auto* data = dynamic_cast<TCaStorageData*>(Object)) {
        // Restoring a state saved while unmodified makes the object unmodified again.
        data->FIsModified = FIsModified;
        data->FGUID = FGUID;
        data->FParentID = FParentID;
    }
}

namespace kvld {

std::filesystem::path GuidFileName(std::string_view GUID, std::string_view Suffix)
{
    // Checked before joining, because path separators in the text could lead to another folder.
    if (!IsGuidText(GUID))
        throw EConvertError("\"" + std::string(GUID) + "\"不是有效的GUID，不能用作文件名");
    return std::string(GUID) + std::string(Suffix);
}

} // namespace kvld
