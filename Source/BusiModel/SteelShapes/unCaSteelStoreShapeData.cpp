/*
 * Holds a bar figure's vertices in a point list it owns, and passes copying, saving and reading on
 * to that list. The list's class is settled by the constructors: the base installs a plain list
 * and the arc-capable variant puts its own in its place. From then on the base code works through
 * virtual calls on whichever list is there, and the variant adds only its ID.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <numbers>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeData, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelStoreShapeData>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitShapeData, TCaSteelStoreShapeData,
                  kvld::NewModelObject<TCaSteelStoreDigitShapeData>, {})

TCaSteelStoreShapeData::TCaSteelStoreShapeData()
{
    ReplacePointList(kvld::MakeObject<TCaSteelStorePointList>());
}

// Defined here because the header only forward-declares the point list, and unique_ptr needs the
// full type to destroy it.
TCaSteelStoreShapeData::~TCaSteelStoreShapeData() = default;

void TCaSteelStoreShapeData::ReplacePointList(std::unique_ptr<TCaSteelStorePointList> List)
{
    // Destroys the previous list, so a pointer taken earlier from GetPointList is no longer valid.
    FPointList = std::move(List);
    FPointList->SetOwner(this);
}

void TCaSteelStoreShapeData::SetAngle(double Value)
{
    constexpr double kFullTurn = 2 * std::numbers::pi;
    if (FAngle == Value)
        return;
    // One subtraction only: 5π is kept as 3π. Exactly one full turn and negative angles are stored
    // unchanged.
    FAngle = Value > kFullTurn ? Value - kFullTurn : Value;
}

void TCaSteelStoreShapeData::SetOwner(TObject* Owner)
{
    TCaPersistentBaseItem::SetOwner(Owner);
    FPointList->SetOwner(this);
}

void TCaSteelStoreShapeData::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelStoreShapeData*>(Source);
    if (source && source != this)
        FPointList->Assign(source->FPointList.get());
}

int TCaSteelStoreShapeData::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<SteelShapeData" + DataAttributes() + ">");
    WriteChild(Stream, FPointList.get(), "SteelPointList");
    WriteText(Stream, "</SteelShapeData>");
    return 0;
}

void TCaSteelStoreShapeData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (!kvld::SameText(Name, "SteelPointList"))
        return;
    // Reading fills the existing list instead of making a new one, so it is emptied first or the
    // points read would follow the old ones. Child then hands the list back to take the nested
    // points.
    FPointList->Clear();
    TObject* none = nullptr;
    FPointList->StartElement({}, Attributes, none);
    Child = FPointList.get();
}

int TCaSteelStoreShapeData::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelShapeData"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaSteelStoreDigitShapeData -----------------------------------------------------------

TCaSteelStoreDigitShapeData::TCaSteelStoreDigitShapeData()
{
    // The base constructor has already installed a plain list, which this replaces.
    ReplacePointList(kvld::MakeObject<TCaSteelStoreDigitPointList>());
}

void TCaSteelStoreDigitShapeData::Assign(TObject* Source)
{
    TCaSteelStoreShapeData::Assign(Source);
    // A plain source still gives its points, but this ID then stays unchanged.
    if (auto* source = dynamic_cast<TCaSteelStoreDigitShapeData*>(Source))
        FDataID = source->FDataID;
}

void TCaSteelStoreDigitShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    try {
        FDataID = kvld::StrToInt(Attributes.GetValueFromName("ID"));
    } catch (const kvld::Exception&) {
    }
}

std::string TCaSteelStoreDigitShapeData::DataAttributes()
{
    std::string text;
    AppendAttr(text, "ID", kvld::IntToStr(FDataID));
    return text;
}
