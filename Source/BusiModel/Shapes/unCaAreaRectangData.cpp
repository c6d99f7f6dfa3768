/*
 * Copies, saves and loads the four numbers and the area list of a rectangle's extended data.
 * Copying, writing and reading all loop over one table of members, so the three stay in step. The
 * area list is created with the object, written as a DEAL child and filled again when such a child
 * is read.
 */
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaShapeDataMemento.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaAreaRectangData, TCaExtendShapeData, kvld::NewModelObject<TCaAreaRectangData>, {})

namespace {

// Ties an attribute name to the member it stores; a further row in the table is copied, written
// and read without other changes.
struct TNumber {
    const char* Code;
    double TCaAreaRectangData::*Field;
};

// In the order written.
constexpr TNumber kNumbers[] = {
    {"WD", &TCaAreaRectangData::WD},
    {"HD", &TCaAreaRectangData::HD},
    {"CX", &TCaAreaRectangData::CX},
    {"CY", &TCaAreaRectangData::CY},
};

} // namespace

TCaAreaRectangData::TCaAreaRectangData() : FAreas(kvld::NewObject<TCaDigitizerExtendAreaList>())
{
    FAreas->SetOwner(this);
}

TCaAreaRectangData::~TCaAreaRectangData()
{
    // The member is cleared before the delete, so GetExtendAreaList answers nullptr, not a
    // half-destroyed list, while the areas go.
    TCaDigitizerExtendAreaList* areas = FAreas;
    FAreas = nullptr;
    delete areas;
}

void TCaAreaRectangData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaAreaRectangData*>(Source);
    // Null, another class or the object itself changes nothing, not even the base part.
    if (!other || other == this)
        return;
    TCaExtendShapeData::Assign(Source);
    for (const TNumber& number : kNumbers)
        this->*number.Field = other->*number.Field;
    FAreas->Assign(other->FAreas);
}

void TCaAreaRectangData::AppendOwnAttributes(std::string& Text)
{
    for (const TNumber& number : kNumbers)
        AppendAttr(Text, number.Code, XmlFloatToStr(this->*number.Field));
}

void TCaAreaRectangData::WriteOwnChildren(kvld::TStream* Stream) { WriteChild(Stream, FAreas, "DEAL"); }

void TCaAreaRectangData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    for (const TNumber& number : kNumbers) {
        std::string text;
        double value = 0;
        this->*number.Field = Attributes.TryGetValue(number.Code, text) && TryXmlStrToFloat(text, value) ? value : 0;
    }
}

void TCaAreaRectangData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "DEAL"))
        return;
    FAreas->SetOwner(this);
    // The existing list reads the attributes itself and is handed back as Child, so no second list
    // is made.
    TObject* none = nullptr;
    FAreas->StartElement({}, Attributes, none);
    Child = FAreas;
}

const kvld::TClassInfo& TCaAreaRectangData::GetMementoClass() { return TCaAreaRoundDataMemenTo::StaticClassInfo(); }
