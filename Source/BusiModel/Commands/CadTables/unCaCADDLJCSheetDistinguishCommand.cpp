/*
 * Reads a framed CAD table into independent footing definitions whose columns depend on a
 * parameter picture the user chooses in a modeless grid. DoStart makes the grid, the second corner
 * of the frame starts Execute, and ShowConfirmForm fills and shows the grid. The chosen shape then
 * decides the captions and the required columns. ReadRows builds records that remember their grid
 * row, and ApplyRowToDefinition goes back to that row for the values. When the grid hides with
 * both corners still stored, the command ends.
 */
#include "BusiModel/Commands/CadTables/unCaCADDLJCSheetDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/Commands/CadTables/kvldParamShapeConfirmForm.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaFourPyramidParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaIndependenceBaseScdpShape.h"
#include "BusiModel/FoundationShapes/unCaIndependenceBaseThreeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaCADDLJCSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaCADDLJCSheetDistinguishCommand>, {})

namespace {

constexpr const char* kCategory = "基础工程";
// Serves both as the sub-class of the records and as the key of the library search, so the two
// stay in step.
constexpr const char* kSubClass = "独立基础";

// The dimensions a picture may leave to its other ones: the top of a
// four-sided pyramid, the middle step of the three-step footings.
bool MayBeMissing(const TCaBaseParameterizeShape& Shape, std::string_view Code)
{
    if (dynamic_cast<const TCaFourPyramidParameterizeShape*>(&Shape))
        return kvld::SameText(Code, "a1") || kvld::SameText(Code, "b1");
    if (dynamic_cast<const TCaIndependenceBaseThreeShape*>(&Shape) ||
        dynamic_cast<const TCaIndependenceBaseScdpShape*>(&Shape))
        return kvld::SameText(Code, "a2") || kvld::SameText(Code, "b2");
    return false;
}

// Answers the first library entry of the footing sub-class, or null when the library has none.
TCaSysComponentSet* FootingLibraryEntry()
{
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* entry = store.GetSet(i); entry && entry->GetCompSubClass() == kSubClass)
            return entry;
    return nullptr;
}

} // namespace

TCaCADDLJCSheetDistinguishCommand::TCaCADDLJCSheetDistinguishCommand() = default;

TCaCADDLJCSheetDistinguishCommand::~TCaCADDLJCSheetDistinguishCommand() = default;

bool TCaCADDLJCSheetDistinguishCommand::FormVisible() const { return FForm && FForm->IsVisible(); }

bool TCaCADDLJCSheetDistinguishCommand::DoStart()
{
    const bool started = TCaCADSheetDistinguishBaseCommand::DoStart();
    // Made once per run and kept until DoFinish, whether shown or hidden. It is null when no maker
    // is installed, which is why later uses test it first.
    FForm = kvld::MakeParamShapeConfirmForm();
    return started;
}

bool TCaCADDLJCSheetDistinguishCommand::DoFinish()
{
    // The grid may be hiding from inside its own OK: the handle lets it run out first.
    FForm.reset();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndMoveMode();
    return TCaCADSheetDistinguishBaseCommand::DoFinish();
}

void TCaCADDLJCSheetDistinguishCommand::GetHint(std::string& Hint)
{
    if (FormVisible())
        Hint = "请完善" + GetSheetName() + "信息，或Esc结束识别";
    else
        TCaCADSheetDistinguishBaseCommand::GetHint(Hint);
}

void TCaCADDLJCSheetDistinguishCommand::DoPointAdded()
{
    // Goes past TCaCADSheetDistinguishBaseCommand straight to its ancestor, because the steps
    // after the second corner are done here.
    TCaDistinguishBaseCommand::DoPointAdded();
    // One point is just the first corner of the frame. The visibility test keeps a point added
    // beside the open grid from starting a second reading.
    if (GetPoints().GetCount() < 2 || FormVisible())
        return;
    StoreFramedBox();
    Execute();
    ResetReader();
}

void TCaCADDLJCSheetDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    // The grid does not block, so the drawing can still receive clicks while it is shown. They are
    // dropped to keep the two stored corners as they are.
    if (!FormVisible())
        TCaCADSheetDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
}

void TCaCADDLJCSheetDistinguishCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    // No snapping here: the frame follows the cursor itself.
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    GPointF model{};
    // The cursor point is kept in model coordinates, so the image position has to be converted
    // first.
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    SetCursorPoint(model);
}

void TCaCADDLJCSheetDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                TCaImagePoint ImagePoint)
{
    if (!FormVisible())
        TCaCADSheetDistinguishBaseCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
}

void TCaCADDLJCSheetDistinguishCommand::ShowConfirmForm()
{
    TCaCADSheetData& sheet = GetSheetData();
    if (FForm && sheet.GetColCount() >= 1 && sheet.GetRowCount() >= 1) {
        // The events are bound before Init, so they are in place while the grid is being filled.
        // The grid starts disabled because its columns are not known until a picture is chosen.
        BindConfirmForm(FForm->Logic());
        FForm->SetProject(GetProject());
        FForm->SetLibraryEntry(FootingLibraryEntry());
        FForm->DisableUntilChosen();
        if (FForm->Init("CAD" + GetSheetName(), GetSheetKind(), GetSplitSizeColumn(), &sheet))
            FForm->ShowModeless();
        return;
    }
    kvld::ShowInformation("当前选中的区域没有" + GetSheetName() + "信息");
    // Dropping both corners lets the user frame another area. The path that shows the grid leaves
    // them, since FinishWhenFormClosed expects exactly two.
    GetPoints().Clear();
}

void TCaCADDLJCSheetDistinguishCommand::BindConfirmForm(kvld::TCadSheetConfirm& Grid)
{
    TCaCADSheetDistinguishBaseCommand::BindConfirmForm(Grid);
    if (FForm)
        FForm->SetOnClosed([this] { FinishWhenFormClosed(); });
}

void TCaCADDLJCSheetDistinguishCommand::FinishWhenFormClosed()
{
    // OnClosed arrives each time the grid hides, so the point count decides whether this is the
    // end: with the points already cleared, nothing happens here.
    if (!FormVisible() && GetPoints().GetCount() == 2)
        EndInView();
}

std::string TCaCADDLJCSheetDistinguishCommand::GetShapeClassName()
{
    // The name stays empty until a picture is chosen, and MustKeepExistingDefinition takes that as
    // no reason to keep anything.
    TCaBaseParameterizeShape* shape = FForm ? FForm->GetParamShape() : nullptr;
    return shape ? shape->ClassName() : std::string();
}

void TCaCADDLJCSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(FForm ? FForm->GetParamShape() : nullptr);
    if (!shape)
        return;
    // This is a reference into the grid's own list, so refilling it tells the grid which captions
    // are shape parameters. Steel codes go only into the captions.
    std::vector<std::string>& codes = FForm->Logic().ParamNames;
    Captions = {"空", "编号"};
    // Rebuilt from scratch on each call, so choosing another picture leaves no required column of
    // the previous one behind.
    FRequiredColumns = {"编号"};
    codes.clear();
    if (TCaParameterizeShapeParamList* params = shape->GetShapeParamList())
        for (int i = 0; i < params->GetCount(); ++i) {
            const std::string code = params->Items(i)->GetCode();
            Captions.push_back(code);
            codes.push_back(code);
            // If a four-sided pyramid had the codes a, a1 and h, all three would be offered as
            // captions, but only 编号, a and h would be required.
            if (!MayBeMissing(*shape, code))
                FRequiredColumns.push_back(code);
        }
    if (TCaCompSteelParamList* steels = shape->GetSteelParamList())
        for (int i = 0; i < steels->GetCount(); ++i)
            Captions.push_back(steels->Items(i)->GetCode());
}

bool TCaCADDLJCSheetDistinguishCommand::CheckColumns(TCaWorkRowList& Rows, TCaWorkColList&)
{
    // Without a header row there is nothing to compare, and the check passes.
    if (!Rows.RowAt(0))
        return true;
    std::string missing;
    // All missing captions are gathered before the message, so the user sees them at once: with a
    // and b lacking, the text names "a、b".
    for (const std::string& caption : FRequiredColumns)
        if (kvld::ColumnOfCaption(Rows, caption).empty())
            missing += (missing.empty() ? "" : "、") + caption;
    if (missing.empty())
        return true;
    kvld::ShowInformation("参数图示意参数列:" + missing + "不能为空，请设置");
    return false;
}

void TCaCADDLJCSheetDistinguishCommand::ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid,
                                                 std::vector<std::string>& Existing,
                                                 std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records)
{
    Existing.clear();
    Duplicates.clear();
    Records.Clear();
    Invalid = false;
    const std::string floorPath = GetFloorIDPath();
    for (int r = 1; r < Rows.GetCount(); ++r) {
        const TCaWorkRow* row = Rows.RowAt(r);
        if (!row)
            continue;
        std::unique_ptr<TCADSheetSimpleObj> record = kvld::MakeObject<TCADSheetSimpleObj>();
        record->SetCategory(kCategory);
        record->SetSubClass(kSubClass);
        // Ties the record to its grid row, whatever its place in Records. If row 2 is invalid and
        // skipped, the record of row 3 still carries 3.
        record->SetWorkRowIndex(r);
        // Only the number is stored. The other columns are visited so that a missing or invalid
        // cell rejects the row; their values are read later from the grid.
        const bool read = kvld::ReadRowCells(Rows, Cols, *row, [&](std::string_view Caption, const std::string& Text) {
            if (kvld::SameCaption(Caption, "编号"))
                record->SetName(Text);
        });
        if (!read) {
            Invalid = true;
            continue;
        }
        AddRowRecord(Records, Duplicates, floorPath, std::move(record), Existing);
    }
}

bool TCaCADDLJCSheetDistinguishCommand::MustKeepExistingDefinition(TCaComponentSet& Existing)
{
    const std::string chosen = GetShapeClassName();
    if (chosen.empty())
        return false;
    TCaBaseParameterizeShape* shape = Existing.GetParameterizeShape();
    // An existing definition may be overwritten only if it has no instances and its shape is of
    // the chosen class. With instances placed, no shape or another shape class, it is kept.
    return Existing.GetInstanceCount() > 0 || !shape || shape->ClassName() != chosen;
}

void TCaCADDLJCSheetDistinguishCommand::ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
    if (!shape || !FForm)
        return;
    // The values come from the live grid, so its rows must still be in the order ReadRows numbered
    // them.
    TCaWorkRowList& rows = FForm->Logic().Rows();
    const TCaWorkRow* header = rows.RowAt(0);
    const TCaWorkRow* row = rows.RowAt(Record.GetWorkRowIndex());
    if (!header || !row)
        return;
    TCaParameterizeShapeParamList* params = shape->GetShapeParamList();
    TCaCompSteelParamList* steels = shape->GetSteelParamList();
    for (int c = 0; c < header->Cells().GetCount(); ++c) {
        const std::string field = header->Cells().CellAt(c)->GetPropName();
        const std::string caption = header->GetCellText(field);
        const std::string text = row->GetCellText(field);
        // A caption found among the shape parameters is not looked up among the steels, and one
        // found in neither, such as 编号, is passed over.
        if (params && params->FindParamByCode(caption)) {
            // An empty text leaves the shape parameter at its present expression, which suits the
            // dimensions MayBeMissing allows. Steel entries differ: an empty text is written to
            // them as well.
            if (!text.empty())
                params->SetParamExprByCode(caption, text);
        } else if (steels && steels->FindParamByCode(caption)) {
            steels->SetParamExprByCode(caption, text);
        }
    }
    // Runs once, after all columns are set, so no half-filled shape is calculated. The templates
    // take the shape after Calculate, and the upward notice comes last, when the definition is
    // complete.
    SendManagerChangeNotify(shape, cdDownward, 0);
    shape->Calculate();
    Definition.ApplyShapeToTemplates();
    SendManagerChangeNotify(&Definition, cdUpward, 0);
}
