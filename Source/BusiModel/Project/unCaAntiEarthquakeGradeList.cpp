/*
 * Answers which seismic grade applies to a component set on given floors. Each row holds its
 * current texts beside the default ones, and two flags decide whether it follows the project's
 * grade. GetGrade settles that when asked, while ApplyProjectGrade writes the project's grade into
 * the following rows and then saves the table. The table in use lives in the project state.
 */
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "BusiModel/Project/kvldProjectState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeParam, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeParam>, {})
KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeList>, {})

std::array<kvld::TRowField, 6> TCaAntiEarthquakeGradeParam::Fields()
{
    // Assign, SaveToStream and ReadAttributes all work from this list, so a text added here is
    // copied, written and required on reading at once. The pointers refer to this row's own
    // members, so the array must not outlive the row.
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
    // Both arrays come from Fields, so the same index names the same text in each row.
    const auto from = other->Fields();
    const auto to = Fields();
    for (std::size_t i = 0; i < to.size(); ++i)
        *to[i].FText = from[i].FText->view();
    FIsAntiComp = other->FIsAntiComp;
    FIsChanged = other->FIsChanged;
}

int TCaAntiEarthquakeGradeParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    for (const kvld::TRowField& field : Fields())
        AppendAttr(text, field.FCode, field.FText->view());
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

void TCaAntiEarthquakeGradeParam::ResetToDefault(std::string_view ProjectGrade)
{
    // FIsAntiComp stays as it is; clearing FIsChanged is what lets a following row take the
    // project's grade again.
    FIsChanged = false;
    FFloor = FDefaultFloor.view();
    FCompSet = FDefaultCompSet.view();
    FGrade = FIsAntiComp ? ProjectGrade : FDefaultGrade.view();
}

std::string TCaAntiEarthquakeGradeList::GetGrade(std::string_view DefaultGrade, std::string_view ComponentSet,
                                                 std::string_view FloorRange) const
{
    // The first match wins, so row order matters: an all-floors row hides any later row of the
    // same component set.
    for (int i = 0; i < GetCount(); ++i) {
        auto* row = dynamic_cast<TCaAntiEarthquakeGradeParam*>(GetItem(i));
        if (!row || !kvld::SameText(row->GetCompSet(), ComponentSet))
            continue;
        if (kvld::SameText(row->GetFloor(), kAllFloors)) {
            // A row that follows the project keeps its own grade while the
            // project names none: an empty grade would anchor its bars by no
            // table at all.
            if (row->GetIsChanged() || !row->GetIsAntiComp() || DefaultGrade.empty())
                return row->GetGrade();
            // With DefaultGrade "二级", an unchanged following row that holds "三级" answers "二级";
            // with an empty DefaultGrade it answers its own "三级".
            return std::string(DefaultGrade);
        }
        // The row's floor names become numbers first, because the containment test compares floor
        // numbers.
        if (!FloorRange.empty() && FloorRangeContains(FloorNameToFloorNo(row->GetFloor()), FloorRange))
            return row->GetGrade();
    }
    return {};
}

void TCaAntiEarthquakeGradeList::ResetAll(std::string_view ProjectGrade)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAntiEarthquakeGradeParam* row = GetRow(i))
            row->ResetToDefault(ProjectGrade);
}

void TCaAntiEarthquakeGradeList::ApplyProjectGrade(std::string_view ProjectGrade)
{
    // Leaving before the loop keeps the last known grade in the following rows instead of blanking
    // them.
    if (ProjectGrade.empty())
        return;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAntiEarthquakeGradeParam* row = GetRow(i); row && row->GetIsAntiComp() && !row->GetIsChanged())
            row->SetGrade(ProjectGrade);
    // A document whose project has no folder yet would write into the working
    // folder; the table reaches the project folder with the next save instead.
    const TCaDocument* document = GetDocument();
    if (!document || document->GetFolderPath().empty())
        return;
    SaveToFile(kvld::PathWithSeparators(document->GetFolderPath()) / "钢筋计算规则" / GetFileName());
}

TCaDocument* TCaAntiEarthquakeGradeList::GetDocument()
{
    const kvld::TAppContext* context = kvld::AppContext();
    return context ? context->GetDocument() : nullptr;
}

TCaAntiEarthquakeGradeList* GlobalAntiEarthquakeGradeList() { return kvld::ProjectState().FGradeList.get(); }

// Pointers taken earlier from GlobalAntiEarthquakeGradeList dangle after this call.
void SetGlobalAntiEarthquakeGradeList(std::unique_ptr<TCaAntiEarthquakeGradeList> List) { kvld::ProjectState().FGradeList = std::move(List); }
