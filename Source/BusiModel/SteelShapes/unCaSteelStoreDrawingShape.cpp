/*
 * Lets an element change what it is by swapping its graphic while its points stay in the shape
 * data. Drawing, hit testing and adding points go through Graphic(), which makes an empty graphic
 * on demand; the point list, rotation and point selection work on the data directly. The graphic
 * points to the data, so it has to be dropped before the data is, and each new graphic must be
 * given the data before use. Saving writes both as child elements, and reading picks the graphic's
 * class from an attribute before handing over to it.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelStoreDrawingShape, TCaBaseSteelStoreShape, kvld::NewModelObject<TCaSteelStoreDrawingShape>,
                  {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitizerShape, TCaSteelStoreDrawingShape,
                  kvld::NewModelObject<TCaSteelStoreDigitizerShape>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreAssistantShape, TCaSteelStoreDrawingShape,
                  kvld::NewModelObject<TCaSteelStoreAssistantShape>, {})

TCaSteelStoreDrawingShape::TCaSteelStoreDrawingShape()
{
    // Plain data to start with; a derived constructor may put its own kind in place afterwards.
    ReplaceShapeData(kvld::MakeObject<TCaSteelStoreShapeData>());
}

TCaSteelStoreDrawingShape::~TCaSteelStoreDrawingShape()
{
    FGraphic.reset(); // the graphic refers to the data
}

// Data must not be null, as it is used at once. Any graphic chosen earlier is lost: the next call
// to Graphic() starts again with the empty one, bound to the new data.
void TCaSteelStoreDrawingShape::ReplaceShapeData(std::unique_ptr<TCaSteelStoreShapeData> Data)
{
    // Has to come before the assignment below, which frees the old data that the graphic still
    // points to.
    FGraphic.reset();
    FShapeData = std::move(Data);
    FShapeData->SetOwner(this);
}

// Creates the graphic on first use, even from const getters, which is why the field is mutable.
// The pointer is good only until SetGraphicClass or ReplaceShapeData swaps the graphic, so callers
// should not keep it.
TCaSteelStoreShapeGraphic* TCaSteelStoreDrawingShape::Graphic() const
{
    if (!FGraphic) {
        FGraphic = kvld::MakeObject<TCaSteelStoreShapeNone>();
        FGraphic->SetShapeData(FShapeData.get());
    }
    return FGraphic.get();
}

TCaSteelStoreShapeGraphic* TCaSteelStoreDrawingShape::GetGraphic() { return Graphic(); }

// On a new element this call itself creates the empty graphic and reports that class, so the
// result can be dereferenced without a test.
const kvld::TClassInfo* TCaSteelStoreDrawingShape::GetGraphicClass() const { return &Graphic()->ClassInfo(); }

void TCaSteelStoreDrawingShape::SetGraphicClass(const kvld::TClassInfo& Class)
{
    // Class infos are compared by address. Asking for the present class keeps the graphic with all
    // its state, and a class that has no factory is ignored.
    if (GetGraphicClass() == &Class || !Class.FFactory)
        return;
    // Held by a smart pointer until its type is known; an object that is no graphic is freed and
    // the current graphic stays.
    std::unique_ptr<TObject> made(Class.FFactory());
    auto* graphic = dynamic_cast<TCaSteelStoreShapeGraphic*>(made.get());
    if (!graphic)
        return;
    made.release();
    // The old graphic is deleted here and nothing is copied from it. The new one has no data until
    // the next line binds it.
    FGraphic.reset(graphic);
    FGraphic->SetShapeData(FShapeData.get());
}

TCaSteelPropertyParamList* TCaSteelStoreDrawingShape::GetSteelPropertyParamList()
{
    return Graphic()->GetSteelPropertyParamList();
}

void TCaSteelStoreDrawingShape::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    Graphic()->SetSteelPropertyParamList(List);
}

void TCaSteelStoreDrawingShape::SetNoteList(TCaSteelStoreShapeNoteList* List) { Graphic()->SetNoteList(List); }

bool TCaSteelStoreDrawingShape::GetSelected() const { return Graphic()->GetSelected(); }
void TCaSteelStoreDrawingShape::SetSelected(bool Value) { Graphic()->SetSelected(Value); }

TCaSteelStorePoint* TCaSteelStoreDrawingShape::GetLastPickPoint() const { return Graphic()->GetLastPickPoint(); }
TCaSteelStoreShapeState TCaSteelStoreDrawingShape::GetSteelShapeState() const
{
    return Graphic()->GetSteelShapeState();
}
// Taken from the data and not from the graphic, so the points survive a change of graphic class.
TCaSteelStorePointList* TCaSteelStoreDrawingShape::GetSteelPointList() const { return FShapeData->GetPointList(); }
TCaPointHitState TCaSteelStoreDrawingShape::GetPointHitState() const { return Graphic()->GetPointHitState(); }
TCaSteelStorePoint* TCaSteelStoreDrawingShape::GetMousePoint() const { return Graphic()->GetMousePoint(); }

void TCaSteelStoreDrawingShape::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    GetSteelPointList()->RotateAndOffsetAll(CX, CY, Angle, DX, DY);
    // Turns add up without being reduced to one full turn: 0.5 followed by 0.25 leaves 0.75 in the
    // data.
    FShapeData->SetAngle(Angle + FShapeData->GetAngle());
}

// Unlike RotateAndOffset, this does not add the turn to the data's angle itself.
void TCaSteelStoreDrawingShape::Rotate(double Angle) { GetSteelPointList()->RotateAboutCenter(Angle); }
void TCaSteelStoreDrawingShape::BeginDrawing() { Graphic()->BeginDrawing(); }
void TCaSteelStoreDrawingShape::EndDrawing() { Graphic()->EndDrawing(); }
TCaSteelBounds TCaSteelStoreDrawingShape::GetBounds() { return Graphic()->GetBounds(); }

// Clears the marks on the points; the element's own selection, kept by the graphic, is not
// touched.
void TCaSteelStoreDrawingShape::ClearPointSelection()
{
    const TCaSteelStorePointList& points = *GetSteelPointList();
    for (int i = 0; i < points.GetCount(); ++i)
        points.Points(i)->SetSelected(false);
}

TCaSteelStorePoint* TCaSteelStoreDrawingShape::FindSelectedPointAt(float X, float Y, float Scale)
{
    TCaSteelStorePoint* point = GetSteelPointList()->GetPointAt(X, Y, Scale);
    // Only the one point that GetPointAt returns is tested; if it is not selected, no other is
    // tried.
    return point && point->GetSelected() ? point : nullptr;
}

bool TCaSteelStoreDrawingShape::IsHitAt(float X, float Y, float Scale) { return Graphic()->IsHitAt(X, Y, Scale); }
TCaPointHitState TCaSteelStoreDrawingShape::HitTest(float X, float Y, float Scale)
{
    return Graphic()->HitTest(X, Y, Scale);
}
TCaPointHitState TCaSteelStoreDrawingShape::GetHitStateAt(float X, float Y, float Scale)
{
    return Graphic()->GetHitStateAt(X, Y, Scale);
}
bool TCaSteelStoreDrawingShape::HitTestAux(float X, float Y, float Scale) { return Graphic()->HitTestAux(X, Y, Scale); }
int TCaSteelStoreDrawingShape::GetHitIndex(float X, float Y, float Scale) { return Graphic()->GetHitIndex(X, Y, Scale); }
void TCaSteelStoreDrawingShape::Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View)
{
    Graphic()->Draw(Bitmap, Flag, View);
}
void TCaSteelStoreDrawingShape::MoveBy(double DX, double DY) { Graphic()->MoveBy(DX, DY); }
bool TCaSteelStoreDrawingShape::MovePoint(int Index, double DX, double DY)
{
    return Graphic()->MovePoint(Index, DX, DY);
}
void TCaSteelStoreDrawingShape::OffsetBy(double DX, double DY) { Graphic()->OffsetBy(DX, DY); }
int TCaSteelStoreDrawingShape::AddPoint(const kvld::TClassInfo* Class, double X, double Y)
{
    return Graphic()->AddPoint(Class, X, Y);
}
void TCaSteelStoreDrawingShape::SetFrameRect(const TCaSteelBounds& Rect) { Graphic()->SetFrameRect(Rect); }
int TCaSteelStoreDrawingShape::AddGuidePoint(double X, double Y) { return Graphic()->AddGuidePoint(X, Y); }
void TCaSteelStoreDrawingShape::ClearGuidePoints() { Graphic()->ClearGuidePoints(); }
int TCaSteelStoreDrawingShape::GetGuideIndex(double X, double Y) { return Graphic()->GetGuideIndex(X, Y); }

void TCaSteelStoreDrawingShape::Assign(TObject* Source)
{
    if (!Source || Source == this)
        return;
    // Runs before the type test, so a source that is not a drawing element still passes on its
    // item fields.
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaSteelStoreDrawingShape*>(Source);
    if (!source)
        return;
    // The data object is filled, not replaced, so the pointer held by the present graphic stays
    // valid.
    FShapeData->Assign(source->FShapeData.get());
    // The class has to match before the graphics are assigned, so that the copy runs between two
    // of the same kind. A source without a graphic gets its empty one through this call.
    SetGraphicClass(*source->GetGraphicClass());
    Graphic()->Assign(source->Graphic());
}

int TCaSteelStoreDrawingShape::SaveToStream(kvld::TStream* Stream)
{
    // The tag comes from the virtual name, so this one method writes "SteelDigitShape" as well as
    // "SteelShape", and the end handler compares against the same name.
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    // Not read back by StartElement: by then the object, and with it the class, already exists.
    AppendAttr(text, "SteelShapeType", ClassInfo().FName);
    WriteText(Stream, text + ">");
    WriteChild(Stream, FShapeData.get(), "SteelShapeData");
    WriteChild(Stream, Graphic(), "SteelShapeGraphic");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaSteelStoreDrawingShape::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, GetElementName())) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        return saxContinue;
    }
    // Receives the child that the nested calls might name; it is dropped, because Child is already
    // set to the data or the graphic itself.
    TObject* none = nullptr;
    if (kvld::SameText(Name, "SteelShapeData")) {
        Child = FShapeData.get();
        // The data gets the attributes of its own tag now, under an empty name, and later elements
        // through Child.
        return FShapeData->StartElement({}, Attributes, none);
    }
    if (kvld::SameText(Name, "SteelShapeGraphic")) {
        const kvld::TClassInfo* graphicClass =
            GetStoreShapeGraphicFactory().FindClass(Attributes.GetValueOr("SteelGraphicType", ""));
        // Leaving before Child is set means that the elements inside the skipped graphic come to
        // this handler, which passes over names it does not know.
        if (!graphicClass)
            return saxContinue;
        // Must precede taking the pointer for Child, because it may delete the current graphic and
        // make another.
        SetGraphicClass(*graphicClass);
        Child = Graphic();
        return Graphic()->StartElement({}, Attributes, none);
    }
    return saxContinue;
}

int TCaSteelStoreDrawingShape::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Digitizer and assistant elements ------------------------------------------------------

TCaSteelStoreDigitizerShape::TCaSteelStoreDigitizerShape()
{
    // The base constructor has already made plain data; this frees it and puts the digitizer's
    // kind in its place, before any graphic exists.
    ReplaceShapeData(kvld::MakeObject<TCaSteelStoreDigitShapeData>());
}

TCaSteelStoreShapeState TCaSteelStoreAssistantShape::GetSteelShapeState() const
{
    throw kvld::Exception("Not Implement");
}
