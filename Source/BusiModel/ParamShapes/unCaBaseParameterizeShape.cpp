/*
 * Holds the values common to parameterized section shapes, compares, copies and streams them, and
 * makes shapes by class name. Derived shapes extend the XML through AppendAttributes and
 * WriteChildren. Copying goes through the factory first and Assign second, because Assign accepts
 * only a source of exactly its own class.
 */
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaBaseParameterizeShape, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseParameterizeShape>, {})

int TCaBaseParameterizeShape::Calculate()
{
    FCalculated = true;
    return 0;
}

void TCaBaseParameterizeShape::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaBaseParameterizeShape*>(Source);
    // Comparing ClassInfo addresses demands the exact class; a derived shape passes the cast but
    // is refused here.
    if (!other || &other->ClassInfo() != &ClassInfo())
        return;
    FName = other->FName;
    FShapeType = other->FShapeType;
    FOutlinePointCount = other->FOutlinePointCount;
    // The result of an earlier Calculate does not describe the new values, so the shape counts as
    // not calculated.
    FCalculated = false;
}

bool TCaBaseParameterizeShape::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseParameterizeShape*>(Other);
    return other && &other->ClassInfo() == &ClassInfo() && other->FName == FName
        && other->FShapeType == FShapeType && other->FOutlinePointCount == FOutlinePointCount;
}

void TCaBaseParameterizeShape::AppendAttributes(std::string& Text)
{
    AppendAttr(Text, "NM", FName.view());
    AppendAttr(Text, "ST", kvld::IntToStr(FShapeType));
    AppendAttr(Text, "PC", kvld::IntToStr(FOutlinePointCount));
}

int TCaBaseParameterizeShape::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<PS";
    AppendAttr(text, "PSTP", ClassInfo().FName);
    AppendAttributes(text);
    text += '>';
    WriteText(Stream, text);
    WriteChildren(Stream);
    WriteText(Stream, "</PS>");
    return 0;
}

void TCaBaseParameterizeShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueOr("NM", "");
    // A missing or unreadable ST falls back to pstSystem.
    FShapeType = kvld::StrToIntDef(Attributes.GetValueOr("ST", "0"), pstSystem);
    FOutlinePointCount = kvld::StrToIntDef(Attributes.GetValueOr("PC", "0"), 0);
}

namespace kvld {

std::unique_ptr<TCaBaseParameterizeShape> CreateParameterizeShape(std::string_view ClassName)
{
    TObject* made = TCaBaseItemFactory::GetInstance().CreateItem(ClassName);
    // The factory's result belongs to this function: a shape moves into the unique_ptr and
    // anything else is deleted. A null result fails the cast, and deleting it does nothing.
    if (auto* shape = dynamic_cast<TCaBaseParameterizeShape*>(made))
        return std::unique_ptr<TCaBaseParameterizeShape>(shape);
    delete made;
    return nullptr;
}

std::unique_ptr<TCaBaseParameterizeShape> CopyParameterizeShape(TCaBaseParameterizeShape* Shape)
{
    if (!Shape)
        return nullptr;
    auto copy = CreateParameterizeShape(Shape->ClassInfo().FName);
    if (copy)
        copy->Assign(Shape);
    return copy;
}

} // namespace kvld
