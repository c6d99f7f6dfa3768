#include "Forms/Settings/kvldBluePrintFilesPage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldSheetFloors.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/kvldAddPage.h"
#include "Forms/Project/kvldDrawingFiles.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <exception>

namespace kvld {

namespace {

TCellEdit Kept(std::string Message) { return {false, std::move(Message), {}}; }

// A blank page stands in for a copied drawing without a picture.
constexpr float kBlankWidth = 72;
constexpr float kBlankHeight = 48;
constexpr int kBlankDPI = 50;

} // namespace

void CopyDrawingState(TCaBluePrint& Source, TCaBluePrint& Target)
{
    Target.SetName(Source.GetName());
    Target.SetImageFileName(Source.GetImageFileName());
    Target.SetFileIDPath(Source.GetFileIDPath());
    Target.GetWorkspaceData().Assign(&Source.GetWorkspaceData());
    Target.SetImageKind(Source.GetImageKind());
    Target.SetBluePrintType(Source.GetBluePrintType());
    Target.AssignScale(Source);
    Target.SetFloorName(Source.GetFloorName());
}

void TBluePrintFilesPage::LoadDrawings()
{
    const TUndoSuspendScope suspended;
    FDrawings.Clear();
    TCaBluePrintList* drawings = FProject ? FProject->GetBluePrintList() : nullptr;
    for (int i = 0; drawings && i < drawings->GetCount(); ++i) {
        TCaBluePrint* from = drawings->EntryAt(i);
        auto copy = MakeObject<TCaTempBluePrint>();
        copy->SetOwner(&FDrawings);
        copy->SetImageKind(from->GetImageKind());
        FDrawings.Add(copy.get());
        TCaTempBluePrint* working = copy.release();
        working->SetID(from->GetID());
        CopyDrawingState(*from, *working);
    }
    FDrawings.UnselectAll();
}

TCaTempBluePrint* TBluePrintFilesPage::DrawingAt(int Index) const
{
    int shown = 0;
    for (int i = 0; i < FDrawings.GetCount(); ++i)
        if (auto* drawing = dynamic_cast<TCaTempBluePrint*>(FDrawings.EntryAt(i)); drawing && IsShown(drawing))
            if (shown++ == Index)
                return drawing;
    return nullptr;
}

int TBluePrintFilesPage::DrawingCount() const
{
    int shown = 0;
    for (int i = 0; i < FDrawings.GetCount(); ++i)
        shown += IsShown(FDrawings.EntryAt(i)) ? 1 : 0;
    return shown;
}

bool TBluePrintFilesPage::IsShown(const TObject* Drawing)
{
    const auto* drawing = dynamic_cast<const TCaBluePrint*>(Drawing);
    return drawing && !drawing->NeedDelete;
}

bool TBluePrintFilesPage::CanEdit(const TCaBluePrint& Drawing, std::string_view Field)
{
    return Field != "Index" && (Field != "BluePrintScale" || Drawing.GetImageKind() == 3);
}

int TBluePrintFilesPage::CellBackground(const TCaBluePrint& Drawing, std::string_view Field, int GridRow,
                                        bool Current)
{
    constexpr int kSelected = 0x00CAB2A9;
    constexpr int kOddRow = 0x00FFFFE8;
    constexpr int kEvenRow = 0x00FFFFFF;
    constexpr int kNoInput = 0x00D2FAFA;
    if (Field == "Index")
        return -1;
    if (Field == "BluePrintScale" && !CanEdit(Drawing, Field))
        return kNoInput;
    if (Current || Drawing.GetSelected())
        return kSelected;
    return GridRow % 2 != 0 ? kOddRow : kEvenRow;
}

bool TBluePrintFilesPage::NextCellAfterKind(std::string_view Field, int Row, int LastRow, int& NextRow)
{
    if (Field != "BluePrintType" || Row >= LastRow)
        return false;
    NextRow = Row + 1;
    return true;
}

bool TBluePrintFilesPage::IsDrawingNameFree(const TCaBluePrint* Drawing, std::string_view Name) const
{
    for (int i = 0; i < FDrawings.GetCount(); ++i)
        if (const TCaBluePrint* other = FDrawings.EntryAt(i);
            other && other != Drawing && IsShown(other) && SameText(other->GetName(), Name))
            return false;
    return true;
}

bool TBluePrintFilesPage::AllFloorsExist(std::string_view Range, std::string& Missing) const
{
    // Checked against storeys made for the check alone: the project's own
    // single storeys change only when the storeys are applied.
    const TUndoSuspendScope suspended;
    const auto singles = MakeObject<TCaInterFloorList>();
    try {
        singles->RebuildInterFloors(FStoreys);
    } catch (const std::exception&) {
        return true;
    }
    return singles->CheckFloorRangeCovered(Range, Missing);
}

std::string TBluePrintFilesPage::CellText(const TCaBluePrint& Drawing, std::string_view Field)
{
    if (Field == "Name")
        return Drawing.GetName();
    if (Field == "BluePrintFloorName")
        return Drawing.GetFloorName();
    if (Field == "BluePrintType")
        return Drawing.GetBluePrintType();
    if (Field == "BluePrintScale")
        return Drawing.GetBluePrintScale();
    return {};
}

TCellEdit TBluePrintFilesPage::BeforeEdit(const TCaTempBluePrint& Drawing, std::string_view Field,
                                          std::string_view Text) const
{
    if (Field == "Name") {
        const std::string_view name = TrimText(Text);
        if (name.empty())
            return Kept("图纸名称不能为空，请补充！");
        if (!IsValidFileName(name))
            return Kept("图纸名称中含有非法字符！");
        if (!IsDrawingNameFree(&Drawing, name))
            return Kept("图纸名称与现有图纸名称重复,请修改！");
        return {true, {}, std::string(Text)};
    }
    if (Field == "BluePrintFloorName") {
        const std::string floor = UpperCaseBasementLetter(Text);
        if (floor.empty() && FProject)
            if (TCaBluePrint* own = ProjectDrawing(Drawing); own && own->GetDigitizerShapeCount() > 0)
                return Kept("当前图纸已布置构件，不能设置为空楼层！");
        if (floor != "0" && !IsFloorRangeSyntax(floor))
            return Kept("楼层不合法！");
        try {
            if (!IsValidFloorRangeText(floor))
                return Kept("楼层顺序不合法！");
        } catch (const std::exception&) {
            return Kept("楼层不合法！");
        }
        const std::string stored = TrimFloorRangeZeros(floor);
        if (!FProject)
            return {true, {}, stored};
        TStringList numbers;
        FStoreys.CollectFloorNumbers(numbers);
        const std::int32_t last = GetLastFloorNumber(stored);
        if (numbers.Count() > 0 && last > TCaBaseFloorList::GetMaxNumber(numbers))
            return Kept(NumberTextToFloorNo(std::to_string(last)) + " 层超出了当前工程的最高楼层！");
        if (std::string missing; !AllFloorsExist(stored, missing))
            return Kept("当前工程楼层中不存在" + missing + "层！");
        return {true, {}, stored};
    }
    if (Field == "BluePrintScale") {
        double factor = 1;
        if (std::string refusal = ScaleTextError(Text, factor); !refusal.empty())
            return Kept(std::move(refusal));
    }
    return {true, {}, std::string(Text)};
}

void TBluePrintFilesPage::Store(TCaTempBluePrint& Drawing, std::string_view Field, const std::string& Value)
{
    const TUndoSuspendScope suspended;
    if (Field == "Name") {
        Drawing.SetName(Value);
    } else if (Field == "BluePrintFloorName") {
        Drawing.SetFloorName(Value);
    } else if (Field == "BluePrintType") {
        Drawing.SetBluePrintType(Value);
    } else if (Field == "BluePrintScale") {
        double factor = 1;
        ScaleTextError(Value, factor);
        Drawing.SetBluePrintScale(Value);
        Drawing.SetBaseScale(factor);
        Drawing.ScaleEdited = true;
        if (Drawing.GetImageKind() == 3)
            Drawing.SetHorzScale(Drawing.GetDefaultScale() * factor);
    }
}

TCaTempBluePrint* TBluePrintFilesPage::CopyDrawing(TCaTempBluePrint* Source)
{
    if (!Source) {
        ShowInformation("请先选择要复制的图纸！");
        return nullptr;
    }
    if (!FProject) {
        ShowInformation("不能复制图纸，请新建工程或打开已存在的工程！");
        return nullptr;
    }
    const TUndoSuspendScope suspended;
    std::string name = Source->GetName();
    while (FDrawings.FindByName(name))
        name += "[1]";
    auto copy = MakeObject<TCaTempBluePrint>();
    copy->SetOwner(&FDrawings);
    copy->SetImageKind(Source->GetImageKind());
    FDrawings.Add(copy.get());
    TCaTempBluePrint* added = copy.release();
    added->IsCopyFromBluePrint = true;
    added->SrcBluePrint = Source;
    added->NeedAdd = true;
    added->SetName(name);
    added->SetBluePrintType(Source->GetBluePrintType());
    added->SetImageFileName(Source->GetImageFileName());
    added->SetFileIDPath(Source->GetFileIDPath());
    added->AssignScale(*Source);
    return added;
}

bool TBluePrintFilesPage::DeleteDrawing(TCaTempBluePrint* Drawing)
{
    if (!Drawing)
        return false;
    if (!Notifier().ShowMessage(TMessageKind::Confirmation,
                                "确定要删除图纸“" + Drawing->GetName() + "”？" + "\r\n" +
                                    "所有该图纸下面的图形元件都将一起被删除且不可恢复！",
                                "提示"))
        return false;
    const TUndoSuspendScope suspended;
    // Copies still to be made from it go with it.
    for (int i = FDrawings.GetCount() - 1; i >= 0; --i)
        if (auto* copy = dynamic_cast<TCaTempBluePrint*>(FDrawings.EntryAt(i)); copy && copy->SrcBluePrint == Drawing)
            FDrawings.Remove(copy);
    Drawing->NeedDelete = true;
    FDrawings.Remove(Drawing);
    FDrawingDeleted = true;
    return true;
}

int TBluePrintFilesPage::MoveDrawing(int Index, int Step)
{
    TCaTempBluePrint* drawing = DrawingAt(Index);
    TCaTempBluePrint* other = DrawingAt(Index + Step);
    if (!drawing || !other)
        return Index;
    FDrawings.Move(FDrawings.IndexOf(drawing), FDrawings.IndexOf(other));
    return Index + Step;
}

void TBluePrintFilesPage::SyncDrawingScale(TCaBluePrint* ProjectDrawing)
{
    if (!ProjectDrawing)
        return;
    const TUndoSuspendScope suspended;
    for (int i = 0; i < FDrawings.GetCount(); ++i)
        if (auto* working = dynamic_cast<TCaTempBluePrint*>(FDrawings.EntryAt(i));
            working && working->GetID() == ProjectDrawing->GetID() && !working->IsScaleSet())
            working->CopyScaleFrom(ProjectDrawing);
}

TCaBluePrint* TBluePrintFilesPage::ProjectDrawing(const TCaBluePrint& Working) const
{
    TCaBluePrintList* drawings = FProject ? FProject->GetBluePrintList() : nullptr;
    for (int i = 0; drawings && i < drawings->GetCount(); ++i)
        if (TCaBluePrint* drawing = drawings->EntryAt(i); drawing && drawing->GetID() == Working.GetID())
            return drawing;
    return nullptr;
}

void TBluePrintFilesPage::CreateProjectDrawing(TCaTempBluePrint& Working)
{
    if (!Working.NeedCreateNewImage) {
        bool replaced = false;
        TCaBluePrint* created = CreateSheetFromFile(*FProject, Working, replaced);
        if (!created)
            return;
        created->SetFloorName(Working.GetFloorName());
        created->ScaleEdited = Working.ScaleEdited;
        if (Working.NeedImportCadScale && created->GetImageKind() == 1)
            created->SetHorzScale(Working.GetHorzScale());
        AddFloorsInSheetRange(*FProject, *created);
        Working.NeedAdd = false;
        Working.SetID(created->GetID());
        CopyDrawingState(*created, Working);
        return;
    }
    std::filesystem::path file;
    if (TCaBluePrintMediator::CreateBlankImage(FProject, Working.NewImageDPI, Working.GetName(), Working.NewImageWidth,
                                               Working.NewImageHeight, file, true) ||
        file.empty())
        return;
    TCaBluePrint* created = TCaBluePrintMediator::CreateBluePrint(*FProject, file, Working.GetName(), "1:1", 1.0);
    if (!created)
        return;
    created->SetFloorName(Working.GetFloorName());
    created->SetImageKind(2);
    if (Working.GetHorzScale() != 1)
        created->SetHorzScale(Working.GetHorzScale());
    AddFloorsInSheetRange(*FProject, *created);
    Working.NeedAdd = false;
    Working.NeedCreateNewImage = false;
    Working.SetID(created->GetID());
    CopyDrawingState(*created, Working);
}

void TBluePrintFilesPage::CreateCopies()
{
    TCaBluePrintList& drawings = *FProject->GetBluePrintList();
    for (int i = 0; i < FDrawings.GetCount(); ++i) {
        auto* working = dynamic_cast<TCaTempBluePrint*>(FDrawings.EntryAt(i));
        if (!working || !working->IsCopyFromBluePrint || !working->NeedAdd)
            continue;
        TCaBluePrint* source = working->SrcBluePrint ? ProjectDrawing(*working->SrcBluePrint) : nullptr;
        if (!source)
            continue;
        auto copy = MakeObject<TCaBluePrint>();
        copy->SetOwner(&drawings);
        drawings.Add(copy.get());
        TCaBluePrint* created = copy.release();
        CopyDrawingState(*source, *created);
        created->SetSelected(false);
        created->SetName(working->GetName());
        created->SetFloorName(working->GetFloorName());
        AddFloorsInSheetRange(*FProject, *created);
        created->GetAssistantShapeList().Assign(&source->GetAssistantShapeList());
        if (auto* link = dynamic_cast<TCaBaseItem*>(created->GetAxisNetListLink()))
            link->Assign(source->GetAxisNetListLink());
        working->NeedAdd = false;
        working->IsCopyFromBluePrint = false;
        working->SrcBluePrint = nullptr;
        working->SetID(created->GetID());
    }
}

void TBluePrintFilesPage::Reorder()
{
    TCaBluePrintList& drawings = *FProject->GetBluePrintList();
    for (int i = 0; i < FDrawings.GetCount() && i < drawings.GetCount(); ++i) {
        TCaBluePrint* own = drawings.FindByName(FDrawings.EntryAt(i)->GetName());
        if (const int at = own ? drawings.IndexOf(own) : -1; at >= 0 && at != i)
            drawings.Move(at, i);
    }
}

void TBluePrintFilesPage::CommitDrawings()
{
    if (!FProject)
        return;
    for (int i = 0; i < FDrawings.GetCount(); ++i) {
        auto* working = dynamic_cast<TCaTempBluePrint*>(FDrawings.EntryAt(i));
        if (!working || working->NeedDelete)
            continue;
        if (!working->NeedAdd) {
            if (TCaBluePrint* own = ProjectDrawing(*working)) {
                CopyDrawingState(*working, *own);
                own->ScaleEdited = working->ScaleEdited;
            }
            continue;
        }
        if (working->IsCopyFromBluePrint) {
            if (working->SrcBluePrint && !working->SrcBluePrint->GetImageFileName().empty())
                continue;
            working->NeedCreateNewImage = true;
            working->IsCopyFromBluePrint = false;
            working->NewImageWidth = kBlankWidth;
            working->NewImageHeight = kBlankHeight;
            working->NewImageDPI = kBlankDPI;
        }
        CreateProjectDrawing(*working);
    }
    CreateCopies();
    Reorder();
}

} // namespace kvld
