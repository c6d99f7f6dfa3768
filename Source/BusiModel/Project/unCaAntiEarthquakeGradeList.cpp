#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/unCaFloorText.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeParam, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeParam>, {})
KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeList>, {})

namespace {

TCaAntiEarthquakeGradeList* gGradeList = nullptr;

} // namespace

std::array<kvld::TRowField, 6> TCaAntiEarthquakeGradeParam::Fields()
{
    return {{{"Floor", &FFloor},
             {"DefaultFloor", &FDefaultFloor},
             {"CompSet", &FCompSet},
             {"DefaultCompSet", &FDefaultCompSet},
             {"Grade", &FGrade},
             {"DefaultGrade", &FDefaultGrade}}};
}

void TCaAntiEarthquakeGradeParam::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* other = dynamic_cast<TCaAntiEarthquakeGradeParam*>(Source);
    if (!other || other == this)
        return;
    const auto from = other->Fields();
    const auto to = Fields();
    for (std::size_t i = 0; i < to.size(); ++i)
        *to[i].Text = from[i].Text->view();
    FIsAntiComp = other->FIsAntiComp;
    FIsChanged = other->FIsChanged;
}

int TCaAntiEarthquakeGradeParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    for (const kvld::TRowField& field : Fields())
        AppendAttr(text, field.Code, field.Text->view());
    AppendAttr(text, "IsAnti", XmlBoolToStr(FIsAntiComp));
    AppendAttr(text, "IC", XmlBoolToStr(FIsChanged));
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaAntiEarthquakeGradeParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRequiredRowFields(Attributes, Fields());
    FIsAntiComp = XmlStrToBool(Attributes.GetValueFromName("IsAnti"));
    FIsChanged = XmlStrToBool(Attributes.GetValueFromName("IC"));
}

std::string TCaAntiEarthquakeGradeList::GetGrade(std::string_view DefaultGrade, std::string_view ComponentSet,
                                                 std::string_view FloorRange) const
{
    for (int i = 0; i < GetCount(); ++i) {
        auto* row = dynamic_cast<TCaAntiEarthquakeGradeParam*>(GetItem(i));
        if (!row || !kvld::SameText(row->GetCompSet(), ComponentSet))
            continue;
        if (kvld::SameText(row->GetFloor(), kAllFloors)) {
            if (row->GetIsChanged() || !row->GetIsAntiComp())
                return row->GetGrade();
            return std::string(DefaultGrade);
        }
        if (!FloorRange.empty() && FloorRangeContains(FloorNameToFloorNo(row->GetFloor()), FloorRange))
            return row->GetGrade();
    }
    return {};
}

TCaAntiEarthquakeGradeList* GlobalAntiEarthquakeGradeList() { return gGradeList; }

void SetGlobalAntiEarthquakeGradeList(TCaAntiEarthquakeGradeList* List) { gGradeList = List; }
