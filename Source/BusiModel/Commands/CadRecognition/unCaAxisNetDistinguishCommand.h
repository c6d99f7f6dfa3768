#pragma once
// Axis-net recognition on a CAD drawing sheet: the user picks an axis line and
// an axis label (each pick takes every like entity of its layer), a right
// click turns the lines into orthogonal axis nets whose spacings are measured
// on the drawing and whose numbers are the labels, and every line no net took
// into an assistant axis, all as one undo step. It runs on the drawing board
// and in the axis-net editor's view alike, with the mediator and proxy of the
// view that starts it.
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/CadRecognition/unCaAxisNetDistinguish.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include <memory>
#include <string>
#include <vector>

class TCaAxisList;
class TCaAssistantAxis;
class TCaBaseImageMediator;

class TCaAxisNetDistinguishCommand : public TCaDistinguishBaseCommand, public ICaAxisNetCommand {
    KVLD_CLASS(TCaAxisNetDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintFirstPick = "请选择CAD图纸上的轴线或轴标注,按ESC退出";
    static constexpr const char* kHintSecondPick =
        "左键请继续选择CAD图纸上的轴线跟轴线标注，右键生成轴网,按ESC退出";
    static constexpr const char* kHintBuild = "右键生成轴网,按ESC退出";
    static constexpr const char* kOnlyCadDrawings = "此操作只针对CAD图纸！";
    static constexpr const char* kDivideWorkAreaFirst = "请先划分工作区域，并在工作区域内识别轴网！";
    static constexpr const char* kPickAxisOrLabel = "请拾取轴线、轴线标注！";
    static constexpr const char* kPicking = "正在拾取轴线、轴标注，请稍候....";
    static constexpr int kMaxPicks = 2;

    // Lines of one direction; the angle in degrees from a line's start (its
    // smaller end) to its end, counter-clockwise, above -90 and up to 90.
    struct TDirection {
        double Angle = 0;
        std::vector<const TCaAxisNetLine*> Lines;
    };

    TCaAxisNetDistinguishCommand();
    ~TCaAxisNetDistinguishCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    bool CanStart() override { return true; }
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void SetProxy(TCaImageProxy* Proxy) override;
    // ICaAxisNetCommand: the axis-net editor's view.
    using TCaDistinguishBaseCommand::SetMediator;
    void SetMediator(TCaAxisNetImageMediator* Mediator) override;
    void SetImageProxy(TCaAxisImageProxy* Proxy) override;
    // Run in the axis-net editor: the plan board's proxy, whose first-view
    // flag the nets clear as they do after a run on the board.
    void SetPlanProxy(TCaImageProxy* Proxy);

    // The entity at the image point and every like one of its layer; false
    // (after a message) when nothing was taken.
    bool PickAxisEntity(TCaImagePoint ImagePoint);
    void GatherAxisLines(const kvld::cad::TCadEntityHandle& Sample);
    void GatherAxisLabels(const kvld::cad::TCadEntityHandle& Sample);
    // The built line list's groups as directions, ascending by angle.
    std::vector<TDirection> Directions() const;
    void BuildOrthoAxisNets(std::vector<TDirection>& Directions);
    void AddAxesFromIntersections(TCaAxisList& Axes, const TSegmentIntersectPointList& Crossings);
    void BuildAssistantAxes(const std::vector<TDirection>& Directions);
    std::unique_ptr<TCaAssistantAxis> CreateAssistantAxis(const TCaAxisNetLine& Line);

    TCaAxisNetDistinguish& GetEngine() const { return *FEngine; }
    TCaAxisNetLineList& GetLineList() { return FLines; }
    bool GetHasLabels() const { return FHasLabels; }
    TCaAxisPoint& GetInsertPoint() { return FInsertPoint; }

private:
    void ShowMessage(const std::string& Text) const;
    // The gathered lines built into nets and assistant axes as one undo
    // step; false when the lines gave nothing to build.
    bool BuildNets(TCaBaseImageMediator& Mediator);
    // The image point of a drawing point.
    GPointF ImageOf(const GPointF& Point);

    std::unique_ptr<TCaAxisNetDistinguish> FEngine;
    TCaAxisNetLineList FLines;
    // In image coordinates.
    TCaAxisPoint FInsertPoint;
    bool FHasLabels = false;
};
