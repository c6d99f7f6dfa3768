/*
 * Turns a digitizer type into a graphic class name, and a class name into a new graphic over given
 * shape data. The name from GraphicClassNameFor is plain text, which CreateByName looks up in the
 * sorted registry before calling the class's own Create. The factory belongs to the shapes state,
 * so registrations last as long as that state's factory. A class must be registered before its
 * name can produce a graphic; until then the lookup yields null.
 */
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"

#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"

std::string TCaShapeGraphicFactory::NormalizeName(std::string_view Name) const { return FClasses.NormalizeName(Name); }

int TCaShapeGraphicFactory::IndexOfName(std::string_view Name) const { return FClasses.IndexOfName(Name); }

const kvld::TShapeGraphicClass* TCaShapeGraphicFactory::GetClass(int Index) const { return FClasses.Get(Index); }

int TCaShapeGraphicFactory::RegisterClass(const kvld::TShapeGraphicClass* Class)
{
    // The registry sorts by the name held in Info, so a class without it is refused with the same
    // -1 as a duplicate.
    return Class && Class->Info ? FClasses.Register(Class) : -1;
}

void TCaShapeGraphicFactory::UnregisterClass(const kvld::TShapeGraphicClass* Class) { FClasses.Unregister(Class); }

const kvld::TShapeGraphicClass* TCaShapeGraphicFactory::FindClass(std::string_view Name) const
{
    // An unknown name gives index -1, which GetClass answers with null, so no test is needed in
    // between.
    return GetClass(IndexOfName(Name));
}

TCaShapeGraphic* TCaShapeGraphicFactory::CreateByName(TCaShapeData* Data, std::string_view Name) const
{
    const kvld::TShapeGraphicClass* graphicClass = FindClass(Name);
    return Data && graphicClass ? graphicClass->Create(Data) : nullptr;
}

// The pointer is dereferenced unchecked: the state must hold its factory before the first call.
TCaShapeGraphicFactory& GetShapeGraphicFactory() { return *kvld::ShapesState().FGraphicFactory; }

namespace {
// The codes of TDigitizerType, which is declared above this folder.
enum : int {
    // Repeated by hand, so the compiler will not notice if the enumeration changes.
    kDtPoint = 1,
    kDtLines = 2,
    kDtSegment = 3,
    kDtArea = 4,
    kDtLineArea = 5,
    kDtBoardSteelLine = 6,
    kDtSpanBoardSteelLine = 7,
    kDtNote = 8,
};
} // namespace

const char* kvld::GraphicClassNameFor(int DigitizerType, bool RoundPending)
{
    switch (DigitizerType) {
    case kDtPoint:
        return "TCaShapePoint";
    case kDtLines:
        return "TCaShapeLine";
    case kDtSegment:
        return "TCaShapeSegment";
    case kDtArea:
        // RoundPending counts only for codes 4 and 5; code 3 gives "TCaShapeSegment" either way.
        return RoundPending ? "TCaShapeAreaRound" : "TCaShapeArea";
    case kDtLineArea:
        return RoundPending ? "TCaShapeLineAreaRound" : "TCaShapeLineArea";
    case kDtBoardSteelLine:
        return "TCaShapeSteelLine";
    case kDtSpanBoardSteelLine:
        return "TCaShapeSpanSteelLine";
    case kDtNote:
        return "TCaShapeNote";
    default:
        return "TCaShapeNone";
    }
}

void kvld::RegisterShapeGraphicClasses()
{
    TCaShapeGraphicFactory& factory = GetShapeGraphicFactory();
    factory.RegisterClass(GraphicClassOf<TCaShapeNone>());
    factory.RegisterClass(GraphicClassOf<TCaShapePoint>());
    factory.RegisterClass(GraphicClassOf<TCaShapeLine>());
    factory.RegisterClass(GraphicClassOf<TCaShapeSegment>());
    factory.RegisterClass(GraphicClassOf<TCaShapeDimension>());
}
