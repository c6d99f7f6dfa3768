// The plan mediator's draw modes, their tests, and the hint texts the view
// shows for them.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Answers questions about the current mode by looking its number up in short lists, and puts
// together the texts shown while drawing. HasHint tells whether there is something to say, and
// GetHint builds the text from the current dimension or definition before the running command gets
// its turn. Some tests read the draw mode and others the interaction mode, so a new mode number
// has to be entered in the lists of the right kind.
bool IsOneOf(std::uint8_t Value, std::initializer_list<std::uint8_t> Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

} // namespace

// Returns the state after the call: true when pan mode was entered, false when it was left.
bool TCaImageMediator::TogglePanMode()
{
    if (GetDrawMode() == 2) {
        LeavePanMode();
        return false;
    }
    EnterPanMode();
    return true;
}

void TCaImageMediator::StartDragVertex()
{
    if (FImageForm)
        FImageForm->StartDragShapePoint();
}

void TCaImageMediator::EndLibraryDrawing()
{
    // Other modes are left alone, so the call does no harm when mode 13 is not running.
    if (GetDrawMode() == 13)
        LeaveMode();
}

bool TCaImageMediator::IsDrawing() const { return IsOneOf(GetDrawMode(), {1, 8, 9, 10, 13, 22}); }

bool TCaImageMediator::KeepsMouseDownPoint() const
{
    // False only for the listed modes in draw state 2: mode 5 gives false in state 2 but true in
    // state 1.
    return !(GetDrawState() == 2 && IsOneOf(GetDrawMode(), {5, 6, 7, 11, 17, 18, 22}));
}

bool TCaImageMediator::IsCadPickMode() const
{
    constexpr int kCadImage = 3;
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && IsOneOf(GetInteractionMode(), {6, 14}) && sheet->GetImageKind() == kCadImage;
}

// ---- Hints ----

bool TCaImageMediator::HasHint()
{
    // A dimension has a hint of its own and needs no current definition.
    return GetProject() && IsDrawing() && (GetCurrentComponentSet() || IsDimensionShape(GetCurrentShape()));
}

void TCaImageMediator::GetHint(std::string& Hint)
{
    Hint.clear();
    // A current dimension takes precedence over the current definition.
    if (TCaBaseShape* shape = GetCurrentShape(); IsDimensionShape(shape)) {
        Hint = shape->GetHint();
    } else if (TCaComponentSet* definition = GetCurrentComponentSet()) {
        const std::string name = definition->GetName();
        const TCaTemplateComponent* current = definition->GetCurrentTemplate();
        // The digitizer type is tested before the parasitic flag, so a note always gets the note
        // text. Without a current template the general text is used.
        if (definition->GetDigitizerType() == DtNone)
            Hint = "无数字化类型不能进行绘图操作";
        else if (definition->GetDigitizerType() == DtNote)
            Hint = "左键拉框开始绘制便签[" + name + "]";
        else if (current && current->GetIsParasitic())
            Hint = definition->GetCompSubClass() == "止水素砼带" ? "请选择需要画[" + name + "]的砖墙构件"
                                                                 : "请选择需要画[" + name + "]的墙构件";
        else
            Hint = "单击开始画构件[" + name + "]";
    }
    // Runs last and receives the text built so far, so the command has the final say.
    if (TCaBaseCommand* command = GetCurrentCommand())
        command->GetHint(Hint);
}

std::string TCaImageMediator::GetCopyHint() const
{
    switch (GetDrawState()) {
    case 1:
        return "选择基点位置";
    case 2:
        return "请选择复制到的位置";
    default:
        return {};
    }
}

std::string TCaImageMediator::GetRecognitionHint(int PointCount) const
{
    // Interaction mode 14 selects the wording for finding; any other mode gets the one for
    // recognition.
    const bool find = GetInteractionMode() == 14;
    if (PointCount == 0)
        return find ? "单击开始画要查找的区域" : "单击开始画要识别的区域";
    return find ? "单击继续画要查找的区域,右键开始查找" : "单击继续画要识别的区域,右键开始识别";
}

std::string TCaImageMediator::GetCurrentShapeHint() const
{
    TCaBaseShape* shape = GetCurrentShape();
    return shape ? shape->GetHint() : std::string();
}

bool TCaImageMediator::VerifyInputPoint(double X, double Y, double PrevX, double PrevY, GPointF& Point)
{
    const TCaDrawSetting& settings = GetDrawSetting();
    // Stays false when neither setting is on or no handler is attached; only a handler can accept
    // the point. The middle-point check excludes the plain one when both are on.
    bool accepted = false;
    if (settings.VerifyMiddlePoint) {
        if (OnVerifyMiddlePoint)
            OnVerifyMiddlePoint(X, Y, accepted, Point, PrevX, PrevY);
    } else if (settings.VerifyPoint) {
        // The point offered, in image units; X and Y only place the dialog.
        if (OnVerifyPoint)
            OnVerifyPoint(X, Y, accepted, Point, Point.X, Point.Y);
    }
    return accepted;
}
