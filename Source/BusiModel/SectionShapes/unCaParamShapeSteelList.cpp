/*
 * Builds, copies, saves and reads hoop rows, with every new row entering the list through Add. Add
 * enforces the limit of one outer hoop with FHasOuterHoop, which must therefore be reset whenever
 * the rows are cleared. AddHoopSteel and the copying methods mark or fill a row before adding it,
 * so the limit applies to them. Reading works the other way round: the flag comes from the file
 * and a row is added while still blank.
 */
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaParamShapeSteelList, TCaBaseSteelList, kvld::NewModelObject<TCaParamShapeSteelList>, {})

namespace {

// Being noreturn, it lets AddSteel, which answers an int, end without a return statement.
[[noreturn]] void RaiseNotImplemented() { throw kvld::Exception("not Implement"); }

} // namespace

// Both refusals answer -1 but differ in ownership: an item of another class is left to the caller,
// while a surplus outer hoop is deleted, so a row pointer must not be used after -1.
int TCaParamShapeSteelList::Add(TObject* Item)
{
    auto* row = dynamic_cast<TCaParamShapeSteel*>(Item);
    if (!row)
        return -1;
    if (FHasOuterHoop && row->GetOutSteel()) {
        delete row;
        return -1;
    }
    const int index = TCaBaseSteelList::Add(row);
    // The flag follows only a row that the base list has really taken; a failed insertion leaves
    // room for a later outer hoop.
    if (index >= 0 && row->GetOutSteel())
        FHasOuterHoop = true;
    return index;
}

int TCaParamShapeSteelList::AddHoopSteel(std::string_view Name, std::string_view BFormula,
                                         std::string_view HFormula, std::string_view CFormula,
                                         std::string_view Describe, std::string_view PicNum)
{
    auto row = kvld::MakeObject<TCaParamShapeSteel>();
    row->SetOwner(this);
    row->SetName(Name);
    row->SetCode(MakeUniqueCode(Name));
    // The name alone decides whether the row counts as the outer hoop, and so whether Add may
    // refuse it below.
    row->SetOutSteel(IsOuterHoopName(Name));
    row->SetBSideFormula(BFormula);
    row->SetHSideFormula(HFormula);
    row->SetSteelFormula(CFormula);
    row->SetSteelLength(0);
    row->SetSteelPicNum(PicNum);
    row->SetSteelBelong("箍筋");
    row->SetLwValue(0);
    // Without a current formula table the row keeps the L value it was created with.
    if (const TCaSteelHoopFormulaList* table = GetCurSteelHoopFormulaList())
        row->SetLValue(table->GetDoubleSteelLength());
    row->SetSteelType(sstHoop);
    row->SetSteelFormulaDescribe(Describe);
    // From here the row belongs to Add, which may already have freed it when the answer is -1.
    return Add(row.release());
}

void TCaParamShapeSteelList::AppendCopiesOf(const TCaParamShapeSteelList* List)
{
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i) {
        auto copy = kvld::MakeObject<TCaParamShapeSteel>();
        copy->SetOwner(this);
        copy->Assign(List->EntryAt(i));
        Add(copy.release());
    }
}

void TCaParamShapeSteelList::Clear()
{
    TCaBaseSteelList::Clear();
    FHasOuterHoop = false;
}

// Rows of First go in first, so when both lists bring an outer hoop, the one from First stays and
// the one from Second is dropped. Neither argument may be this list, as Clear would empty it
// before it is read.
void TCaParamShapeSteelList::FillFrom(const TCaParamShapeSteelList* First, const TCaParamShapeSteelList* Second)
{
    Clear();
    AppendCopiesOf(First);
    AppendCopiesOf(Second);
}

void TCaParamShapeSteelList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaParamShapeSteelList*>(Source);
    // Assigning a list to itself must stop here, because Clear would delete the rows about to be
    // copied.
    if (!other || other == this)
        return;
    // Only the base item fields are taken over by this call; the rows follow through Add, which
    // also works out FHasOuterHoop anew.
    TCaBaseItem::Assign(other);
    Clear();
    AppendCopiesOf(other);
}

int TCaParamShapeSteelList::AddSteel(std::string_view, std::string_view, TSteelOwner) { RaiseNotImplemented(); }
void TCaParamShapeSteelList::LoadParamShapeSteels(TObject*) { RaiseNotImplemented(); }
void TCaParamShapeSteelList::AddParamShapeSteels(TObject*) { RaiseNotImplemented(); }
void TCaParamShapeSteelList::LoadOtherSteels(TObject*) { RaiseNotImplemented(); }

int TCaParamShapeSteelList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeSteelList";
    AppendAttr(head, "HOS", XmlBoolToStr(FHasOuterHoop));
    WriteText(Stream, head + ">");
    try {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), "ShapeSteel");
    } catch (...) {
        WriteText(Stream, "</ShapeSteelList>");
        throw;
    }
    WriteText(Stream, "</ShapeSteelList>");
    return 0;
}

int TCaParamShapeSteelList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name means the caller has already matched the element and passes only its
    // attributes, as this method does for its own rows below.
    if (Name.empty() || kvld::SameText(Name, GetElementName())) {
        FHasOuterHoop = XmlStrToBool(Attributes.GetValueFromName("HOS"));
        return saxContinue;
    }
    if (!kvld::SameText(Name, "ShapeSteel"))
        return saxContinue;
    auto row = kvld::MakeObject<TCaParamShapeSteel>();
    row->SetOwner(this);
    TCaParamShapeSteel* added = row.get();
    if (Add(row.release()) < 0)
        return saxContinue; // Add has freed it
    TObject* none = nullptr;
    // The row reads the attributes of the same tag, and returning it as Child hands the parser on
    // to it for what the element contains.
    added->StartElement({}, Attributes, none);
    Child = added;
    return saxContinue;
}

int TCaParamShapeSteelList::EndElement(std::string_view Name, int& Action)
{
    kvld::PopAtListEnd(Name, "ShapeSteelList", GetElementName(), Action);
    return TCaBaseSteelList::EndElement(Name, Action);
}
