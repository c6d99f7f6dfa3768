/*
 * Carries one flag of a section's steel shapes through copying, comparison, XML and the memento,
 * and counts the requests to lay bars and hoops out again. The flag alone takes part in Assign,
 * Equals, the stored element and undo; the counters and the hoop notation stay with the object
 * they were set on.
 */
#include "BusiModel/Steel/unCaSteelShapeManager.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaSteelShapeManager, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelShapeManager>, {})
KVLD_DEFINE_CLASS(TCaSteelShapeManagerMemenTo, TCaMemenTo, nullptr, {})

void TCaSteelShapeManager::Rebuild(bool /*Forced*/) { ++FRebuildCount; }

void TCaSteelShapeManager::RebuildHoops(std::string_view HoopSteel)
{
    FHoopSteel = HoopSteel;
    ++FHoopRebuildCount;
}

void TCaSteelShapeManager::Assign(TObject* Source)
{
    // A null source or one of another class leaves the flag as it is.
    if (auto* other = dynamic_cast<TCaSteelShapeManager*>(Source))
        FAllLongClearsHoops = other->FAllLongClearsHoops;
}

bool TCaSteelShapeManager::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelShapeManager*>(Other);
    return other && other->FAllLongClearsHoops == FAllLongClearsHoops;
}

int TCaSteelShapeManager::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SSM";
    AppendAttr(text, "ACH", XmlBoolToStr(FAllLongClearsHoops));
    text += "></SSM>";
    WriteText(Stream, text);
    return 0;
}

void TCaSteelShapeManager::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // An element without ACH overwrites a flag that was set before, so loading does not depend on
    // the object's earlier state.
    FAllLongClearsHoops = XmlStrToBool(Attributes.GetValueOr("ACH", "F"));
}

void TCaSteelShapeManagerMemenTo::SaveState(TObject* Object)
{
    if (auto* manager = dynamic_cast<TCaSteelShapeManager*>(Object))
        FAllLongClearsHoops = manager->FAllLongClearsHoops;
}

void TCaSteelShapeManagerMemenTo::RestoreState(TObject* Object)
{
    if (auto* manager = dynamic_cast<TCaSteelShapeManager*>(Object))
        manager->FAllLongClearsHoops = FAllLongClearsHoops;
}
