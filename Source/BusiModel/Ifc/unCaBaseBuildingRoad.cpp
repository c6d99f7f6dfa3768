// The road of one product: its storey's sheet, a definition found again or
// made from the system library, an instance with its plan shape placed from
// the outline, parameters, and a manual-input item when any step fails.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Change codes that FinishShape sends: this one goes upward from the plan shape, the next one
// downward from the section shape.
constexpr std::uint8_t kShapePlaced = 6;
constexpr std::uint8_t kSectionChanged = 3;

// These four sub-classes are the ones whose definitions are shared between floors.
// FindOrCreateDefinition asks twice, when it gathers candidates and when it adds the floor to a
// found definition, so a sub-class added here changes both. The comparison is exact, case
// included.
bool IsDoorOrWindow(std::string_view SubClass)
{
    return SubClass == "连窗门" || SubClass == "门" || SubClass == "窗" || SubClass == "飘窗";
}

} // namespace

// Runs the overridable steps in a fixed order. A storey without a sheet does not stop it at once:
// FSheet stays null, the definition search then yields nothing, and the product ends in the
// failure branch like any other that cannot be placed.
void TCaBaseBuilding::Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project)
{
    if (!Product || !Project)
        return;
    const TProductScope scope(*this, Product, Project);
    FSheet = FindSheet(Storey);
    FDefinition = FindOrCreateComponentSet();
    // The order of the tests matters. The outline is built inside FindOrCreateComponentSet, so it
    // can only be tested after that call, and PlaceShapePoints needs the instance and shape that
    // CreateInstanceAndShape leaves behind. The first failure skips the rest.
    if (!FDefinition || FOutline.empty() || !CreateInstanceAndShape() || !PlaceShapePoints()) {
        DropAndRecord();
        return;
    }
    SetParameters();
    FinishShape();
    // Comes last because FinishShape has recalculated the section by then, and the drawn shape is
    // rebuilt from that section.
    RegenerateShape();
}

void TCaBaseBuilding::RegenerateShape()
{
    // RemovePlaced clears both pointers, so a step that has dropped the product meanwhile turns
    // this call into a no-op.
    if (FInstance && FShape)
        FInstance->RegenerateShape(true);
}

// The match also moves the project's current sheet, and nothing here moves it back. When several
// sheets carry the same id, the first in the list wins.
TCaBluePrint* TCaBaseBuilding::FindSheet(const nlohmann::json* Storey)
{
    if (!Storey || !FProject)
        return nullptr;
    const std::string id = kvld::IfcText(*Storey, "GlobalID");
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i));
            sheet && kvld::SameText(sheet->GetIfcFloorGlobalID(), id)) {
            sheets.SetCurrentBluePrintID(sheet->GetID());
            return sheet;
        }
    return nullptr;
}

// Found is written only when the result is false. This version compares the class name alone, not
// the section's size, and takes the first match; candidates without a section shape are passed
// over, and an empty list means a new definition.
bool TCaBaseBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                           std::string_view ShapeClass, TCaComponentSet*& Found)
{
    for (TCaComponentSet* candidate : Candidates)
        if (const TCaBaseParameterizeShape* shape = candidate->GetParameterizeShape();
            shape && std::string_view(shape->ClassName()) == ShapeClass) {
            Found = candidate;
            return false;
        }
    return true;
}

TCaComponentSet* TCaBaseBuilding::FindOrCreateComponentSet()
{
    // The result is not looked at here. Build tests for an empty outline only after the definition
    // has been sought, so a definition may already have been made for a product that fails;
    // RemovePlaced takes it away again.
    BuildOutline();
    return FindOrCreateDefinition();
}

// Looks for a usable definition in the project first and copies one from the system library only
// when NeedsNewComponentSet asks for it. The base GetSubClass returns an empty text, which ends
// the search here, so a building must override it to place anything. Expects the sheet to have a
// floor mapping.
TCaComponentSet* TCaBaseBuilding::FindOrCreateDefinition()
{
    FSubClass = GetSubClass();
    if (!FSheet || FSubClass.empty())
        return nullptr;
    TCaComponentSetList* list = FProject->GetComponentSetList();
    TCaBluePrintMapToFloor* mapping = FSheet->GetMapToFloor();
    std::vector<TCaComponentSet*> candidates;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* set = list->GetComponentSet(i);
        if (!set)
            continue;
        const std::string subClass = set->GetCompSubClass();
        // A door or window matches by sub-class on any floor, and the second sub-class plays no
        // part. Anything else must also belong to this sheet's floor: a "框架梁" definition of
        // another floor is no candidate, while a "窗" of another floor is.
        if (IsDoorOrWindow(FSubClass) ? kvld::SameText(subClass, FSubClass)
                                      : set->GetFloorIDPath() == mapping->GetIDPath() &&
                                            (kvld::SameText(subClass, FSubClass) ||
                                             (!FSecondSubClass.empty() && kvld::SameText(subClass, FSecondSubClass))))
            candidates.push_back(set);
    }
    const std::string shapeClass = GetShapeClassName();
    TCaComponentSet* found = nullptr;
    if (!NeedsNewComponentSet(candidates, shapeClass, found)) {
        // Doors and windows are shared between floors: the definition serves
        // this one too.
        if (IsDoorOrWindow(FSubClass)) {
            // Looks at the definition's own floor first, then at its additional ones, and stops at
            // the first hit. Ten windows sharing one definition on a new floor therefore add that
            // floor once, not ten times.
            bool listed = found->GetFloorIDPath() == mapping->GetIDPath();
            for (int i = 0; i < found->GetFloorIDPathCount() && !listed; ++i)
                listed = found->GetFloorIDPathAt(i) == mapping->GetIDPath();
            if (!listed)
                found->AddFloorIDPath(mapping->GetIDPath());
        }
        // FNewDefinition is not set on this way out, so a later failure of the product leaves the
        // shared definition in the project.
        return found;
    }
    TCaComponentStore& store = kvld::SystemComponentStore();
    TCaSysComponentSet* system = nullptr;
    // The first library entry whose sub-class is exactly equal is taken; unlike the project search
    // above, case counts. Without one the product cannot be placed.
    for (int i = 0; i < store.GetCount() && !system; ++i)
        if (TCaSysComponentSet* set = store.GetSet(i); set && set->GetCompSubClass() == FSubClass)
            system = set;
    if (!system)
        return nullptr;
    const std::string name = list->MakeUniqueName(FSubClass == "框架梁" ? std::string("梁") : FSubClass);
    TCaComponentSet* made =
        kvld::recognition::AddDefinitionFromSystem(*FProject, *system, name, [&](TCaComponentSet& Made) {
            // The floor set here is what lets the next product of the same floor find this
            // definition among the candidates.
            Made.SetFloorIDPath(mapping->GetIDPath());
            // An empty class name means no section shape is set here, so the definition goes on
            // with whatever it already has.
            if (shapeClass.empty())
                return;
            if (std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(shapeClass)) {
                // The stored shape of the same class supplies the starting values. When the store
                // has none, the new shape keeps the values it was created with.
                if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(shapeClass))
                    shape->Assign(stored);
                Made.SetParameterizeShape(std::move(shape));
            }
        });
    // Marks the definition as this product's own, so that RemovePlaced deletes it on failure.
    // KeepDefinition clears the mark once other instances rely on it.
    FNewDefinition = made != nullptr;
    return made;
}

// Fills FInstance, FShape and FComponent for the later steps. The instance enters the project's
// list before its shapes are made.
bool TCaBaseBuilding::CreateInstanceAndShape()
{
    if (!FMediator || !FSheet || !FDefinition)
        return false;
    FMediator->SetBluePrint(FSheet);
    FInstance = FDefinition->AddNewInstance();
    if (!FInstance)
        return false;
    FInstance->SetOwner(FProject->GetBluePrintComponentList());
    FProject->GetBluePrintComponentList()->Add(FInstance);
    FInstance->SetBluePrintIDPath(FSheet->GetIDPath());
    TCaSectionShape* section = FMediator->CreateSectionShape(FInstance);
    // The shape's kind comes from the instance's digitizer type, the same value PlaceShapePoints
    // switches on, so the points always suit the shape.
    FShape = FMediator->CreateShapeForDigitizerType(FSheet, FInstance->GetDigitizerType());
    if (!section || !FShape)
        return false;
    FMediator->LinkSectionToShape(section, FShape);
    FMediator->CreateFloorComponents(FProject, FSheet, FInstance);
    const std::vector<TCaComponent*> floorComponents = FInstance->GetFloorComponents();
    // The first floor component stands for the product from here on. Having none is no failure:
    // the result is still true, and SetParameters and the section part of FinishShape then do
    // nothing.
    FComponent = floorComponents.empty() ? nullptr : floorComponents.front();
    return true;
}

// Needs the instance and shape of CreateInstanceAndShape. A negative result of AddPoint counts as
// a refusal and fails the product; points added before it stay on the shape until RemovePlaced
// takes the shape away.
bool TCaBaseBuilding::PlaceShapePoints()
{
    if (!FShape || FOutline.empty())
        return false;
    const kvld::TClassInfo* pointClass = GetPointClass();
    switch (FInstance->GetDigitizerType()) {
    case DtPoint: {
        double x = 0;
        double y = 0;
        // The point is the mean of the vertices. A column outline (0,0), (400,0), (400,600),
        // (0,600) sums to 800 and 1200, and divided by 4 gives (200, 300). The empty outline was
        // refused above, so the division is never by zero.
        for (const kvld::TIfcPoint& p : FOutline) {
            x += p.X;
            y += p.Y;
        }
        const double n = static_cast<double>(FOutline.size());
        if (FShape->AddPoint(pointClass, x / n, y / n) < 0)
            return false;
        break;
    }
    case DtArea:
        // Vertices go in as they stand in the outline. The first one is not repeated at the end,
        // as the outline's last edge closes by itself.
        for (const kvld::TIfcPoint& p : FOutline)
            if (FShape->AddPoint(pointClass, p.X, p.Y) < 0)
                return false;
        break;
    case DtLines:
    case DtSegment:
    case DtLineArea: {
        const double width = GetLineWidth();
        // GetLineWidth gives 0 when the product names no width, and without a width no centre line
        // can be sought.
        if (std::abs(width) <= 0.001)
            return false;
        // For the outline (0,0), (5000,0), (5000,200), (0,200) and width 200, the two long edges
        // pair up and their ends meet at (0,100) and (5000,100). Only the first and last of the
        // sorted points are placed, so the shape is one straight stretch.
        const std::vector<kvld::TIfcPoint> line = kvld::CentreLine(FOutline, width);
        if (line.size() < 2 || FShape->AddPoint(pointClass, line.front().X, line.front().Y) < 0 ||
            FShape->AddPoint(pointClass, line.back().X, line.back().Y) < 0)
            return false;
        if (auto* lineArea = kvld::GraphicOf<TCaShapeLineArea>(FShape))
            lineArea->SetBaseLineType(4);
        break;
    }
    default:
        return false;
    }
    return FShape->GetPointList()->GetCount() > 0;
}

// Depends on FShape, so it is of use only after CreateInstanceAndShape. The plain digitizer point
// also serves when the mediator has no class for the shape.
const kvld::TClassInfo* TCaBaseBuilding::GetPointClass()
{
    const kvld::TClassInfo* pointClass = FMediator ? FMediator->GetPointClassFor(FShape) : nullptr;
    return pointClass ? pointClass : &TCaDigitizerPoint::StaticClassInfo();
}

void TCaBaseBuilding::SetParameters()
{
    // A component without this parameter is left as it is; that does not fail the product.
    if (FComponent)
        if (TCaCompParamList* params = FComponent->GetParamList(); params && params->FindParamByCode("说明"))
            params->SetParamExprByCode("说明", ProductName());
}

// A shape without vertices is not announced at all. The shape's change is told even when there is
// no component or section; only the size text then goes unwritten.
void TCaBaseBuilding::FinishShape()
{
    if (!FShape || FShape->GetPointList()->GetCount() == 0)
        return;
    SendManagerChangeNotify(FShape, cdUpward, kShapePlaced);
    TCaBaseParameterizeShape* section = FComponent ? FComponent->GetParameterizeShape() : nullptr;
    if (!section)
        return;
    SendChangeNotify(section, cdDownward, kSectionChanged);
    // Must come before GetSizeText, so that the text is taken from the recalculated section.
    section->Calculate();
    const std::string size = section->GetSizeText();
    // The same text goes to the definition's templates and to the placed component, which keeps
    // the two in agreement.
    FDefinition->SetTemplatesSectionSize(size);
    FComponent->SetSectionSize(size);
}

void TCaBaseBuilding::DropAndRecord()
{
    // Recorded first, while the sheet, definition and shape of the product are still set;
    // RemovePlaced clears the last two.
    MakeManualInput();
    RemovePlaced();
}

// Copes with a product that failed at any step: whatever was not made yet is null and is skipped,
// and a second call does nothing. The pointers are cleared because the objects behind them have
// left the project.
void TCaBaseBuilding::RemovePlaced()
{
    if (FShape && FSheet)
        kvld::RemovePlacedShapes(FProject, *FSheet, {FShape});
    FShape = nullptr;
    FInstance = nullptr;
    FComponent = nullptr;
    // Only a definition made for this product goes. One found again in the project may carry
    // instances of earlier products. The shape is removed before it, while its definition still
    // exists.
    if (FNewDefinition && FDefinition)
        FProject->GetComponentSetList()->Remove(FDefinition);
    FDefinition = nullptr;
    FNewDefinition = false;
}

std::vector<TCaDigitizerShape*> TCaBaseBuilding::PlacedShapesAt(double X, double Y) const
{
    std::vector<TCaDigitizerShape*> placed;
    if (!FMediator || !FSheet)
        return placed;
    // The hits are collected on the mediator's current sheet, so it is pointed at the product's
    // sheet first. That setting stays after the call.
    FMediator->SetBluePrint(FSheet);
    std::vector<TCaBaseShape*> hits;
    FMediator->CollectShapesAt({X, Y}, hits, false, false, 1.0);
    // Hits that are not digitizer shapes are dropped, and the order of the others is kept.
    for (TCaBaseShape* hit : hits)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(hit); shape && shape != FShape)
            placed.push_back(shape);
    return placed;
}

// A null Point also ends in false, since the cast gives null. These tests come before any change
// to the host. The result of the anchoring comes later, when the point has already been added to
// the host.
bool TCaBaseBuilding::HangOnHost(TCaDigitizerShape& Host, TCaPoint* Point)
{
    auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(Point);
    TCaPointList* vertices = Host.GetPointList();
    if (!hosted || !vertices || vertices->GetCount() == 0)
        return false;
    Host.AddParasiticPoint(hosted);
    return kvld::AnchorHostedPoint(*hosted, {vertices->GetFirst(), vertices->GetLast()});
}

// Use B and H only when the result is true: B may already be overwritten when "h" turns out not to
// be a number. Unlike GetLineWidth, this does not fall back on ExtractNumber.
bool TCaBaseBuilding::GetSectionSize(double& B, double& H) const
{
    const nlohmann::json* b = FindProperty("b");
    const nlohmann::json* h = FindProperty("h");
    if (!b || !h)
        return false;
    const std::string bText = kvld::IfcValueText(kvld::IfcRequired(*b, "Value"));
    const std::string hText = kvld::IfcValueText(kvld::IfcRequired(*h, "Value"));
    return kvld::TryStrToFloat(bText, B) && kvld::TryStrToFloat(hText, H);
}

void TCaBaseBuilding::ApplyConcreteGrade()
{
    TCaCompParamList* params = FComponent ? FComponent->GetParamList() : nullptr;
    // The placed component only tells whether this kind has a concrete grade; the value itself is
    // written to the definition's current template.
    if (!params || !params->FindParamByCode("砼强度等级"))
        return;
    if (TCaTemplateComponent* current = FDefinition->GetCurrentTemplate())
        current->GetParamList()->SetParamExprByCode("砼强度等级", RemoveQuotes(GetConcreteGrade()));
}

double TCaBaseBuilding::GetLineWidth()
{
    // The first property with either name decides, in the order of the property set and with exact
    // case, unlike FindProperty. A text such as "b=240" gives 240. If that property holds no
    // number the result is 0 and a later one is not tried.
    for (const nlohmann::json& property : Properties())
        if (const std::string name = kvld::IfcText(property, "Name"); name == "ExtendToStructure" || name == "宽度")
            return ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(property, "Value")), 3);
    return 0;
}

void TCaBaseBuilding::ApplyMasonryGrades()
{
    TCaCompParamList* params = FComponent ? FComponent->GetParamList() : nullptr;
    TCaTemplateComponent* current = FDefinition ? FDefinition->GetCurrentTemplate() : nullptr;
    if (!params || !current || !params->FindParamByCode("砖强度等级"))
        return;
    // These grades are written when there is no "标记" or when it lacks the label concerned, so both
    // parameters always get a value.
    std::string brick = "MU10";
    std::string mortar = "M5";
    if (const nlohmann::json* mark = FindProperty("标记")) {
        const std::vector<std::string> pieces = SplitStepText(kvld::IfcValueText(kvld::IfcRequired(*mark, "Value")));
        // Label and value are neighbouring pieces, so each piece is read together with the next.
        // Writing i + 1 on the left keeps an empty list from wrapping round below zero.
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const std::string& piece = pieces[i];
            const std::string& next = pieces[i + 1];
            const std::size_t m = next.find('M');
            if ((piece.find("砖强度等级") == std::string::npos && piece.find("砂浆强度等级") == std::string::npos) ||
                m == std::string::npos)
                continue;
            // Only the brick label contains this character, which tells the two labels apart.
            if (piece.find("砖") != std::string::npos)
                brick = next.substr(m);
            else
                mortar = next.substr(m, next.size() > m + 1 ? next.size() - m - 1 : 0);
        }
    }
    TCaCompParamList& own = *current->GetParamList();
    own.SetParamExprByCode("砖强度等级", brick);
    own.SetParamExprByCode("砂浆强度等级", mortar);
    // The library's own mortar grade counts as no change of the user's.
    if (TCaCompParam* param = own.FindParamByCode("砂浆强度等级"); param && kvld::SameText(mortar, "M5"))
        param->SetIsCompParamChanged(false);
}

// Only list-type section shapes carry parameters by code; any other shape, and null, gives false.
// Callers should rely on Value only when the result is true.
bool TCaBaseBuilding::SectionNumber(TCaBaseParameterizeShape* Shape, std::string_view Code, double& Value)
{
    auto* list = dynamic_cast<TCaListParameterizeShape*>(Shape);
    TCaParameterizeShapeParamList* params = list ? list->GetShapeParamList() : nullptr;
    if (!params || !params->FindParamByCode(Code))
        return false;
    std::string text;
    params->GetParamExprByCode(Code, text);
    return kvld::TryStrToFloat(text, Value);
}

void TCaBaseBuilding::SetSectionNumber(TCaBaseParameterizeShape* Shape, std::string_view Code, double Value)
{
    auto* list = dynamic_cast<TCaListParameterizeShape*>(Shape);
    // The number is stored as text, the form SectionNumber reads back. A shape without a parameter
    // list is passed over silently.
    if (TCaParameterizeShapeParamList* params = list ? list->GetShapeParamList() : nullptr)
        params->SetParamExprByCode(Code, kvld::FloatToStr(Value));
}

TCaBaseParameterizeShape* TCaBaseBuilding::PlacedSection() const
{
    return FComponent ? FComponent->GetParameterizeShape() : nullptr;
}

void TCaBaseBuilding::SetSectionsNumber(std::string_view Code, double Value)
{
    TCaBaseParameterizeShape* own = FDefinition ? FDefinition->GetParameterizeShape() : nullptr;
    TCaBaseParameterizeShape* placed = PlacedSection();
    if (own)
        SetSectionNumber(own, Code, Value);
    // The component may share the definition's shape object; the comparison avoids writing the
    // same shape twice.
    if (placed && placed != own)
        SetSectionNumber(placed, Code, Value);
}

// The class is checked first, and b and h are compared only once both have been read. A section of
// 300.004 by 600 matches 300 by 600, one of 300.02 by 600 does not, and neither does 600 by 300.
bool TCaBaseBuilding::HasSection(TCaComponentSet& Candidate, std::string_view ShapeClass, double B, double H)
{
    TCaBaseParameterizeShape* shape = Candidate.GetParameterizeShape();
    double b = 0;
    double h = 0;
    return shape && std::string_view(shape->ClassName()) == ShapeClass && SectionNumber(shape, "b", b) &&
           SectionNumber(shape, "h", h) && std::abs(b - B) <= 0.01 && std::abs(h - H) <= 0.01;
}

std::string TCaBaseBuilding::TemplateText(TCaComponentSet& Definition, std::string_view Code)
{
    TCaTemplateComponent* current = Definition.GetCurrentTemplate();
    // An empty text can mean that the definition has no current template.
    return current ? current->GetParamList()->GetParamExprByCode(Code) : std::string();
}

// Heights are left out, as only the plan figure counts. The figure's name must equal a row
// exactly, and the first such row wins. A building that passes the empty result on as its shape
// class gets a new definition whose section shape is left alone.
std::string TCaBaseBuilding::RecognizedShapeClass(std::span<const TFigureClass> Figures) const
{
    TArrayGPointF points;
    points.reserve(FOutline.size());
    for (const kvld::TIfcPoint& p : FOutline)
        points.push_back({p.X, p.Y});
    std::string name;
    GetPatternRecognition().RecognizeShape(points, name);
    const auto found =
        std::find_if(Figures.begin(), Figures.end(), [&](const TFigureClass& Row) { return Row.Figure == name; });
    return found == Figures.end() ? std::string() : std::string(found->ShapeClass);
}
