#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/kvldSlabBarSteelStale.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <limits>
#include <map>

namespace kvld {

namespace {

// The boxes each board's form gave its mediator; the form takes them back
// before it goes.
std::map<const TCaImageMediator*, ICaSlabSizeDialogs*>& MediatorDialogs()
{
    static std::map<const TCaImageMediator*, ICaSlabSizeDialogs*> dialogs;
    return dialogs;
}

} // namespace

void SetSlabSizeDialogs(const TCaImageMediator* Mediator, ICaSlabSizeDialogs* Dialogs)
{
    if (Dialogs)
        MediatorDialogs()[Mediator] = Dialogs;
    else
        MediatorDialogs().erase(Mediator);
}

void RecordCircle(TCaDigitizerShape& Shape, GPointF Centre, double Radius)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
    if (auto* round = data ? dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData()) : nullptr) {
        round->SetRD(Radius);
        round->SetCX(Centre.X);
        round->SetCY(Centre.Y);
    }
}

bool AcceptsRadiusText(std::string_view Text, double Limit, bool LimitAllowed, double& Radius)
{
    constexpr std::size_t kMaxLength = 20;
    const std::string_view text = TrimText(Text);
    double value = 0;
    if (!TryStrToFloat(text, value)) {
        ShowInformation("请输入数字类型!");
        return false;
    }
    if (text.size() > kMaxLength) {
        ShowInformation("半径超过20个字符!");
        return false;
    }
    if (value > Limit || (value == Limit && !LimitAllowed)) {
        ShowInformation("半径太大，请重输!");
        return false;
    }
    Radius = value;
    return true;
}

bool VerifiesPoints(TCaImageMediator* Mediator) { return Mediator && Mediator->GetDrawSetting().VerifyPoint; }

bool PositionPickedVertex(TCaImageMediator* Mediator, int X, int Y, TCaImagePoint& ImagePoint)
{
    if (!Mediator || !Mediator->GetBluePrint() || !Mediator->OnVerifyPoint)
        return false;
    // The board's hook confirms the first point of a drawing whatever the user
    // answers and leaves the point alone on Cancel: a point it never wrote
    // tells the cancel apart.
    constexpr double kUnanswered = std::numeric_limits<double>::quiet_NaN();
    GPointF answer{kUnanswered, kUnanswered};
    bool accepted = false;
    Mediator->OnVerifyPoint(X, Y, accepted, answer, ImagePoint.X, ImagePoint.Y);
    if (!accepted || std::isnan(answer.X) || std::isnan(answer.Y))
        return false;
    ImagePoint = {answer.X, answer.Y};
    return true;
}

void ExecuteSinglePick(TCaBaseDisposeCommand& Command)
{
    TCaCommandPointList& points = Command.GetPoints();
    if (points.GetCount() != 1)
        return;
    TCaCommandPoint& point = *points.GetPoint(0);
    if (TCaBluePrint* sheet = Command.GetMediator() ? Command.GetMediator()->GetBluePrint() : nullptr)
        sheet->ImageToModel(point.ImageX, point.ImageY, point.ModelX, point.ModelY);
    Command.Execute();
    Command.Reset();
}

ICaSlabSizeDialogs* SlabSizeDialogsOf(const TCaBaseDisposeCommand& Command)
{
    if (auto* dialogs = dynamic_cast<ICaSlabSizeDialogs*>(Command.GetImageForm()))
        return dialogs;
    const auto given = MediatorDialogs().find(Command.GetMediator());
    return given == MediatorDialogs().end() ? nullptr : given->second;
}

TCaDigitizerShape* FindOpeningHost(TCaDigitizerShape& Opening)
{
    TCaBluePrintComponent* component = ComponentOf(&Opening);
    TCaSectionShapeList* sections = component ? component->GetSectionShapeList() : nullptr;
    for (int i = 0; sections && i < sections->GetCount(); ++i)
        if (auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i)); section && section->GetIsAdded())
            return dynamic_cast<TCaDigitizerShape*>(section->GetDigitizerShape());
    return nullptr;
}

TCaDigitizerShape* PlaceSlabOpening(TCaImageMediator& Mediator, const std::vector<GPointF>& Vertices, bool Round,
                                    int Closing)
{
    Mediator.SetRoundAreaPending(Round);
    const bool begun = Mediator.BeginComponentShape(false);
    Mediator.SetRoundAreaPending(false);
    auto* opening = begun ? dynamic_cast<TCaDigitizerShape*>(Mediator.GetCurrentShape()) : nullptr;
    if (!opening)
        return nullptr;
    std::vector<GPointF> offered = Vertices;
    for (int i = 0; i < Closing && i < static_cast<int>(Vertices.size()); ++i)
        offered.push_back(Vertices[i]);
    for (const GPointF& vertex : offered)
        if (opening->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), vertex.X, vertex.Y) == -1) {
            Mediator.RemoveUnfinishedShape(opening);
            ShowInformation("请添加不越过本板的板洞！");
            return nullptr;
        }
    // The bars over the slab stop at the opening now, or pass round it.
    if (TCaProject* project = TCaBaseImageMediator::GetProject(); project && project->GetComponentList())
        MarkSlabBarSteelNotCalculated(*project->GetComponentList());
    return opening;
}

void RecalculateProject(TObject* Sender)
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject()) {
        project->Calculate();
        project->NotifyObservers(Sender);
    }
}

} // namespace kvld
