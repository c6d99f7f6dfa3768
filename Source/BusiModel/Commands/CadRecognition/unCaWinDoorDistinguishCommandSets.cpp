// Turning the gathered labels into doors and windows: the wall each stands
// by, its definition (found again or made from the system library) and its
// instance hosted by the wall.
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/CadRecognition/kvldLibraryDefinition.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Generation/kvldGeneratedOnWalls.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>

namespace {

// The notices of a new definition, of a changed section and of a placed shape.
constexpr int kDefinitionAdded = 44;
constexpr int kSectionChanged = 1;
constexpr int kShapePlaced = 6;

// Keeps a floor from being listed twice in a definition; paths are compared exactly.
bool HoldsFloorPath(const TCaComponentSet& Set, const std::string& Path)
{
    for (int i = 0; i < Set.GetFloorIDPathCount(); ++i)
        if (Set.GetFloorIDPathAt(i) == Path)
            return true;
    return false;
}

bool Contains(std::string_view Text, char Letter) { return Text.find(Letter) != std::string_view::npos; }

} // namespace

// Takes each label through text, model point, wall, definition and instance, and leaves out a
// label at the first step that yields nothing. Recalculation and notices wait until all labels are
// done. The gathered labels are used up in either outcome, and the result is true even when
// nothing matched.
bool TCaWinDoorDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintMapToFloor* mapping = sheet ? sheet->GetMapToFloor() : nullptr;
    // Without a floor the labels make nothing.
    const std::vector<kvld::windoor::TLabelEntity> labels = mapping ? FLabels : std::vector<kvld::windoor::TLabelEntity>{};
    // The walls as they are now, read once for all the labels.
    FWalls.reset();
    // Neither sheet nor mapping needs a test inside the loop, because the list is empty unless
    // both exist.
    for (const kvld::windoor::TLabelEntity& label : labels) {
        const std::optional<kvld::windoor::TLabelText> text = LabelTextOf(label);
        double imageX = 0;
        double imageY = 0;
        // The centre passes from drawing to image and then to model coordinates; walls and
        // kWallReach are in model units, so a drawing point must not be handed to the search.
        if (!text || !CadPointToImage(text->Centre.X, text->Centre.Y, imageX, imageY))
            continue;
        const GPointF at{sheet->ImageToModelX(imageX), sheet->ImageToModelY(imageY)};
        GPointF nearest;
        TCaDigitizerShape* wall = MatchLabelToWall(text->Text, at, nearest);
        if (!wall)
            continue;
        TCaComponentSet* set = FindOrCreateWinDoorSet(text->Text);
        if (!set)
            continue;
        // Several labels of one name share a definition, and the test lets the floor be entered
        // once for all of them.
        if (const std::string path = mapping->GetIDPath(); !HoldsFloorPath(*set, path))
            set->AddFloorIDPath(path);
        // The instance goes to the nearest point on the wall, not to the label's centre, which may
        // lie up to 450 units off.
        PlaceWinDoor(*set, nearest, *wall);
    }
    if (FMatchedCount == 0) {
        kvld::ShowInformation(kNothingMatched);
    } else {
        {
            // The inner block ends the progress display before the observers are told and the
            // closing message appears.
            kvld::TShownProgress progress(kGenerating, 5);
            progress.LetMessagesRun();
            progress.Step();
            if (TCaProject* project = GetProject())
                kvld::recognition::RecalculateInStep(*project);
        }
        // Observers are told after the recalculation, and once for the whole run instead of once
        // for each label.
        if (TCaProject* project = GetProject())
            project->NotifyObservers(this);
        kvld::ShowInformation("标识识别完毕,共成功匹配 " + std::to_string(FMatchedCount) + " 个门窗.");
    }
    FLabels.clear();
    // The walls are dropped with the run, since the user may change them before the next one.
    FWalls.reset();
    FMatchedCount = 0;
    return true;
}

TCaDigitizerShape* TCaWinDoorDistinguishCommand::MatchLabelToWall(std::string_view Text, const GPointF& Point,
                                                                  GPointF& Nearest)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    // The text is tested before the walls are read, so a text that names no opening costs no
    // reading.
    if (!sheet || !kvld::windoor::IsWallOpeningText(Text))
        return nullptr;
    // The walls kept belong to one sheet; another sheet makes them be read anew.
    if (!FWalls || FWalls->Sheet() != sheet)
        FWalls.emplace(*sheet);
    TCaDigitizerShape* found = FWalls->Nearest(Point, kWallReach, Nearest);
    // Counts labels that met a wall, before a definition is looked for. DoExecute chooses its
    // closing message by this number.
    if (found)
        ++FMatchedCount;
    return found;
}

// The project's own definitions come first and the library only when none fits, so a second
// "M1021" reuses the definition made for the first.
TCaComponentSet* TCaWinDoorDistinguishCommand::FindOrCreateWinDoorSet(std::string_view Text)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    TCaComponentSet* found = nullptr;
    // The loop runs to the end, so the last of several fitting definitions wins. Subclass and name
    // must both fit, but a door's definition is not held to an M in the text.
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaComponentSet* set = list->GetComponentSet(i);
            set && (set->GetCompSubClass() == "窗" || set->GetCompSubClass() == "门") &&
            kvld::windoor::SameWinDoorName(set->GetName(), Text))
            found = set;
    if (found)
        return found;
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i) {
        TCaSysComponentSet* system = store.GetSet(i);
        if (!system)
            continue;
        const std::string subClass = system->GetCompSubClass();
        // A text with both letters, such as "LCM1524", qualifies for door and window sets alike,
        // and the store's order decides between them. If a set yields no definition the search
        // goes on with the next.
        const bool qualifies = (Contains(Text, 'M') && subClass == "门") || (Contains(Text, 'C') && subClass == "窗");
        if (qualifies)
            if (TCaComponentSet* made = CreateWinDoorSet(*system, Text))
                return made;
    }
    return nullptr;
}

TCaComponentSet* TCaWinDoorDistinguishCommand::CreateWinDoorSet(TCaSysComponentSet& SystemSet, std::string_view Text)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    // Gives the new definition its name and, where the label has a shape class, its section.
    // Without a class or a created shape the definition keeps the name alone.
    const auto fill = [Text](TCaComponentSet& Made) {
        Made.SetName(Text);
        const std::string_view shapeClass = kvld::windoor::ShapeClassOfLabel(Text);
        std::unique_ptr<TCaBaseParameterizeShape> shape =
            shapeClass.empty() ? nullptr : kvld::CreateParameterizeShape(shapeClass);
        if (!shape)
            return;
        // Values stored for this class are taken over before the calculation, so the section is
        // worked out from them; without a stored shape the new one keeps its own.
        if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(shapeClass))
            shape->Assign(stored);
        // The notice and the calculation must come before the move below, which leaves shape
        // empty.
        ForwardChangeNotify(shape.get(), shape.get(), cdDownward, nullptr, kSectionChanged);
        shape->Calculate();
        Made.SetParameterizeShape(std::move(shape));
    };
    return kvld::AddLibraryDefinition(*list, SystemSet, fill,
                                      [](TCaComponentSet& Added) { SendChangeNotify(&Added, cdDownward, kDefinitionAdded); });
}

// Places the instance through the mediator's ordinary drawing start rather than building a
// component itself. Set stays the project's current definition afterwards.
void TCaWinDoorDistinguishCommand::PlaceWinDoor(TCaComponentSet& Set, const GPointF& Point, TCaDigitizerShape& Wall)
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = GetProject();
    if (!mediator || !project || !project->GetComponentSetList())
        return;
    // StartDrawComponent is given no definition, so the wanted one has to be current before the
    // call.
    project->GetComponentSetList()->SetCurrentComponentSet(&Set);
    if (!mediator->StartDrawComponent())
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return;
    // The point is added before the section is refreshed and the notice sent, so both meet a shape
    // that already stands on its wall.
    AddHostedPoint(*shape, mediator->GetPointClassFor(shape), Point, Wall);
    if (TCaBluePrintComponent* component = kvld::ComponentOf(shape); component && component->GetParameterizeShape())
        kvld::RefreshSectionSize(*component);
    SendChangeNotify(shape, cdUpward, kShapePlaced);
}

void TCaWinDoorDistinguishCommand::AddHostedPoint(TCaDigitizerShape& Shape, const kvld::TClassInfo* PointClass,
                                                  const GPointF& Point, TCaDigitizerShape& Wall)
{
    TCaPointList* host = Wall.GetPointList();
    // The class is compared by address, so only TCaParasiticPoint itself passes, not a class
    // derived from it. The wall needs two points because points 0 and 1 are read below.
    if (PointClass != &TCaParasiticPoint::StaticClassInfo() || !host || host->GetCount() < 2)
        return;
    // A negative index means no point was added, and GetPoint must not be called with it.
    const int index = Shape.AddPoint(PointClass, Point.X, Point.Y);
    auto* hosted = index < 0 ? nullptr : dynamic_cast<TCaBaseParasiticPoint*>(Shape.GetPointList()->GetPoint(index));
    if (!hosted)
        return;
    // The link is made on both sides: the wall takes the point among its hosted ones, and the
    // point learns the two wall points it lies between. Those are the ends of the first segment,
    // the one on which MatchLabelToWall found the place.
    Wall.AddParasiticPoint(hosted);
    hosted->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPoint(0)));
    hosted->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPoint(1)));
}
