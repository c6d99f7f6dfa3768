#include "BusiModel/Commands/SlabSteel/unCaBoardCompSteelBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelDialogsIntf.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelInfoFormIntf.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"

KVLD_DEFINE_CLASS(TCaBoardCompSteelBaseCommand, TCaDistinguishBaseCommand, nullptr, {})

namespace {

constexpr int kYes = 6;

bool IsNotationChar(std::string_view Char)
{
    if (Char.size() != 1)
        return false;
    const char c = Char[0];
    return c == '.' || c == '@' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'E');
}

} // namespace

TCaBoardCompSteelBaseCommand::~TCaBoardCompSteelBaseCommand() = default;

void TCaBoardCompSteelBaseCommand::LoadInfoRows()
{
    TCaBoardSteelInfoList& table = GetBoardSteelInfoList();
    std::vector<TCaBoardSteelInfoItem*> rows;
    for (int i = 0; i < table.Count(); ++i)
        rows.push_back(table.Items(i));
    FInfoRows.Bind(std::move(rows), HiddenScope());
}

bool TCaBoardCompSteelBaseCommand::LookupCode(std::string_view Text, std::string& Notation)
{
    const TCaBoardSteelInfoList& table = GetBoardSteelInfoList();
    for (int i = table.Count() - 1; i >= 0; --i)
        if (const TCaBoardSteelInfoItem* row = table.Items(i); TrimText(row->GetCode()) == Text) {
            Notation = row->GetExpr();
            return true;
        }
    Notation = Text;
    return false;
}

void TCaBoardCompSteelBaseCommand::AddReservedRow(std::string_view Code, std::string_view Expr, std::string_view Scope)
{
    GetBoardSteelInfoList().AddSetting(Code, Expr, Scope);
}

std::string TCaBoardCompSteelBaseCommand::GetRowValue(std::string_view Code) const
{
    for (const TCaBoardSteelInfoItem* row : FInfoRows.GetRows())
        if (row->GetCode() == Code)
            return row->GetExpr();
    return {};
}

bool TCaBoardCompSteelBaseCommand::DoStart()
{
    FTextPickState = 0;
    FPickRow = nullptr;
    // The rows are listed at each start, not once for the cached command:
    // they belong to the project open now.
    LoadInfoRows();
    const bool started = TCaDistinguishBaseCommand::DoStart();
    auto* dialogs = dynamic_cast<ICaBoardSteelDialogs*>(GetImageForm());
    FInfoForm = dialogs ? dialogs->GetBoardSteelInfoForm() : nullptr;
    if (FInfoForm) {
        FInfoForm->Bind(FInfoRows, this);
        FInfoForm->ShowForm();
    }
    BuildSelectionMatrix();
    return started;
}

bool TCaBoardCompSteelBaseCommand::DoFinish()
{
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    if (FInfoForm) {
        FInfoForm->HideForm(true);
        FInfoForm->Unbind();
        FInfoForm = nullptr;
    }
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    FreeSelectionMatrix();
    ShowHiddenLayers();
    FTextPickState = 0;
    FPickRow = nullptr;
    FInfoRows.Clear();
    return finished;
}

void TCaBoardCompSteelBaseCommand::GetHint(std::string& Hint)
{
    Hint = FTextPickState == -1 ? std::string(kPickValueHint) : GetPickHint();
}

void TCaBoardCompSteelBaseCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                             TCaImagePoint ImagePoint)
{
    FValueTaken = false;
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left)
        return;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (sheet && !sheet->HasAxisNet()) {
        if (IImageForm* view = GetImageForm())
            view->ShowInfo(kNoAxisNet);
        EndInView();
        return;
    }
    std::string text;
    int index = 0;
    if (FTextPickState == -1 && PickText(ImagePoint, text, index))
        SetPickedValue(ExtractNotationRun(text, index));
}

void TCaBoardCompSteelBaseCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseMove(Shift, X, Y, ImagePoint);
    if (FValueTaken)
        EndPicking();
    // Bars and labels are picked where the user clicks, never at a snap point.
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
}

void TCaBoardCompSteelBaseCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
    if (FTextPickState == -1 && (FValueTaken || Button == TCaMouseButton::Right))
        EndPicking();
}

void TCaBoardCompSteelBaseCommand::EndPicking()
{
    FTextPickState = 0;
    FPickRow = nullptr;
    if (FInfoForm) {
        FInfoForm->ShowForm();
        FInfoForm->RefreshGrid();
    }
}

void TCaBoardCompSteelBaseCommand::ShowInfoForm(bool Focus)
{
    if (!FInfoForm)
        return;
    FInfoForm->ShowForm();
    if (Focus)
        FInfoForm->FocusForm();
}

void TCaBoardCompSteelBaseCommand::PickAtPress(int Shift, int X, int Y, TCaImagePoint ImagePoint,
                                               const char* Incomplete)
{
    IImageForm* view = GetImageForm();
    if (!IsInfoComplete()) {
        if (view)
            view->ShowInfo(Incomplete);
        ShowInfoForm(true);
        return;
    }
    if (PickBar(ImagePoint))
        AddPoint(Shift, X, Y, ImagePoint);
    if (view)
        view->FocusView();
}

void TCaBoardCompSteelBaseCommand::AddReleasePoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() != 1)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    if (first->ImageX != ImagePoint.X && first->ImageY != ImagePoint.Y)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaBoardCompSteelBaseCommand::StartPick(TCaBoardSteelInfoItem* Row, std::string_view FieldName)
{
    FTextPickState = -1;
    FPickRow = Row;
    FPickField = FieldName;
    if (FInfoForm)
        FInfoForm->HideForm(true);
    FValueTaken = false;
}

bool TCaBoardCompSteelBaseCommand::PickText(const TCaImagePoint& ImagePoint, std::string& Text, int& Index)
{
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    TCaCADDistinguishBase* engine = GetEngine();
    if (!engine)
        return false;
    IImageForm* view = GetImageForm();
    if (!engine->IsPointInWorkArea(x, y) && (!view || view->Confirm(kPickOutsideWorkArea) != kYes))
        return false;
    const std::optional<kvld::cad::TCadEntityHandle> entity = engine->EntityAt(x, y);
    if (entity) {
        Index = 0;
        Text.clear();
        engine->TextAndCharIndexAt(*entity, Index, Text, {x, y});
    }
    if (!entity || Text.empty()) {
        if (view)
            view->ShowInfo(kPickCadText);
        return false;
    }
    return true;
}

void TCaBoardCompSteelBaseCommand::SetPickedValue(const std::string& Text)
{
    if (!FPickRow || kvld::TBoardSteelInfoRows::ValidateExpr(FPickRow->GetCode(), Text))
        return;
    if (FPickField == "Code")
        FPickRow->SetCode(Text);
    else
        FPickRow->SetExpr(Text);
    FValueTaken = true;
}

std::string TCaBoardCompSteelBaseCommand::ExtractNotationRun(std::string_view Text, int Index)
{
    const int count = static_cast<int>(kvld::Utf8Length(Text));
    if (Index <= 0 || Index > count)
        return std::string(Text);
    std::string run;
    for (int i = Index; i >= 1 && IsNotationChar(kvld::Utf8CharAt(Text, i)); --i)
        run.insert(0, kvld::Utf8CharAt(Text, i));
    if (run.empty())
        return run;
    for (int i = Index + 1; i <= count && IsNotationChar(kvld::Utf8CharAt(Text, i)); ++i)
        run += kvld::Utf8CharAt(Text, i);
    return run;
}

std::string TCaBoardCompSteelBaseCommand::ResolveNotation(std::string_view ReservedCode, std::string_view Label) const
{
    const std::string_view label = TrimText(Label);
    if (label.empty())
        return GetRowValue(ReservedCode);
    std::string notation;
    if (LookupCode(label, notation))
        return notation;
    if (label.find('@') == std::string_view::npos)
        return GetRowValue(ReservedCode);
    return std::string(label);
}

TCaBoardCompSteelBaseCommand::TPickEndAnswer TCaBoardCompSteelBaseCommand::AskAtPickEnd(int PickState,
                                                                                      const TPickEndTexts& Texts)
{
    IImageForm* view = GetImageForm();
    const auto yes = [view](const char* Text) { return view && view->Confirm(Text) == kYes; };
    if (PickState == -2 || PickState == -1)
        return yes(PickState == -2 ? Texts.NothingPicked : Texts.NoLabelPicked) ? TPickEndAnswer::GoOnPicking
                                                                                : TPickEndAnswer::Stop;
    return yes(Texts.Generate) ? TPickEndAnswer::Generate : TPickEndAnswer::Stop;
}
