/*
 * Holds steel symbols as list items, moves and draws them, and stores them in an SDShapeList
 * element. On reading, CreateChild makes a shape, lets it read its attributes and keeps it in
 * FReading, where the list owns it without counting it as an item. ShapeRead then turns that
 * pending shape into an item. DropUnfinished frees one that never got so far, before another shape
 * starts, when the list's own attributes are read, or on destruction, so no more than one is
 * pending.
 */
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelAssistantShape.h"
#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"
#include "BusiModel/SteelShapes/unCaSteelShapeFactory.h"
#include "BusiModel/SteelShapes/unCaSteelShapePoint.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelDigitizerShapeList, TCaBaseItemList, kvld::NewModelObject<TCaSteelDigitizerShapeList>, {})

TCaSteelDigitizerShapeList::~TCaSteelDigitizerShapeList() { DropUnfinished(); }

void TCaSteelDigitizerShapeList::Clear()
{
    // Each shape is told of its removal while it is still in the list. The count is read again
    // every round, and the loop stops if Delete did not lower it, since it would otherwise never
    // end.
    for (int count = GetCount(); count > 0; count = GetCount()) {
        if (auto* shape = dynamic_cast<TCaBaseItem*>(GetItem(0)))
            shape->BeforeRemove(this);
        Delete(0);
        if (GetCount() >= count)
            break;
    }
}

void TCaSteelDigitizerShapeList::MoveAllBy(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaSteelDigitizerShape*>(GetItem(i)))
            shape->MoveBy(DX, DY);
}

void TCaSteelDigitizerShapeList::DrawShapes(kvld::TBitmap32& Bitmap, bool Selected, bool Plain,
                                            const kvld::TViewTransform& View)
{
    // One call draws only the shapes whose selection state equals Selected, so drawing the whole
    // list takes two calls, and the later one ends up on top.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaSteelDigitizerShape*>(GetItem(i)); shape && shape->GetSelected() == Selected)
            shape->Draw(Bitmap, Plain, View);
}

int TCaSteelDigitizerShapeList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SDShapeList";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    AppendAttr(head, "NM", GetName());
    WriteText(Stream, head + ">");
    try {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), {});
    } catch (...) {
        WriteText(Stream, "</SDShapeList>");
        throw;
    }
    WriteText(Stream, "</SDShapeList>");
    return 0;
}

void TCaSteelDigitizerShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    DropUnfinished();
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
}

void TCaSteelDigitizerShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                             TObject*& Child)
{
    if (!kvld::SameText(Name, "Shape"))
        return;
    DropUnfinished();
    auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
    shape->SetOwner(this);
    TObject* none = nullptr;
    // The empty name makes the shape read the attributes as its own. If that raises, the
    // unique_ptr frees the shape and FReading stays null.
    shape->StartElement({}, Attributes, none);
    FReading = shape.release();
    Child = FReading;
}

void TCaSteelDigitizerShapeList::ShapeRead(TCaSteelDigitizerShape* Shape)
{
    // Only the pending shape is accepted. A second call for the same shape finds FReading null and
    // does not add it twice.
    if (!Shape || Shape != FReading)
        return;
    // Cleared before Add, so that DropUnfinished cannot delete a shape the list already holds as
    // an item.
    FReading = nullptr;
    Add(Shape);
}

void TCaSteelDigitizerShapeList::DropUnfinished()
{
    // The member is cleared before the delete, so it does not point at a shape being destroyed;
    // with nothing pending the delete does nothing.
    TCaSteelDigitizerShape* unfinished = FReading;
    FReading = nullptr;
    delete unfinished;
}

void RegisterSheetSteelShapeClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaSteelDigitizerShapeList::StaticClassInfo());
    kvld::RegisterSteelDigitPointClasses();
    for (const kvld::TClassInfo* shape :
         {&TCaSteelDigitizerShape::StaticClassInfo(), &TCaSteelAssistantShape::StaticClassInfo()})
        GetSteelShapeFactory().RegisterClass(*shape);
    RegisterSheetSteelGraphicClasses();
}
