/*
 * Turns the outline of wall segments into a placed pillar. ChoosePillarSubClass first fixes the
 * sub-class and the name prefix, which the later searches in the library and the section store
 * depend on. For each outline, CreateSetForOutline recognises the shape, measures it against a
 * stored section or builds a custom one, and then either adds the new definition to the project or
 * finds one with the same name and floor. PlacePillarAtOutline draws the result and centres it on
 * the outline. FMatchedSet and FCandidate carry the outcome between these two steps, so they must
 * run in that order.
 */
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

KVLD_DEFINE_CLASS(TCaCovertPillarDisposeBaseCommand, TCaBaseDrawShapeCommand,
                  &kvld::NewCommandObject<TCaCovertPillarDisposeBaseCommand>, {})

namespace {

// Also used as a lookup name: when the store has no section under it, the outline becomes a custom
// section.
constexpr const char* kUnknownShape = "UNKNOWN SHAPE!";
// As part of FPillarName this marker asks CreateSetForOutline to build the name from the shape and
// its measured values.
constexpr const char* kUnrecognised = "未识别";
// A section whose parameters changed tells its components (down, kind 3).
constexpr int kSectionChanged = 3;
// A definition or section told to refresh itself (down, kind 1).
constexpr int kRefresh = 1;
// The kind a definition added to the list announces itself with.
constexpr int kDefinitionAdded = 44;
// Sent upward from the placed shape once its final position is set.
constexpr std::uint8_t kGeometryChanged = 6;

// The limits start inverted, so the first point sets all four. Without points the two extremes
// cancel out and Centre gives (0, 0).
struct TBounds {
    double MinX = std::numeric_limits<double>::max();
    double MinY = std::numeric_limits<double>::max();
    double MaxX = std::numeric_limits<double>::lowest();
    double MaxY = std::numeric_limits<double>::lowest();
    GPointF Centre() const { return {(MinX + MaxX) / 2, (MinY + MaxY) / 2}; }
};

TBounds BoundsOf(const TArrayGPointF& Points)
{
    TBounds bounds;
    for (const GPointF& p : Points) {
        bounds.MinX = std::min(bounds.MinX, p.X);
        bounds.MinY = std::min(bounds.MinY, p.Y);
        bounds.MaxX = std::max(bounds.MaxX, p.X);
        bounds.MaxY = std::max(bounds.MaxY, p.Y);
    }
    return bounds;
}

// The outline as the drawing and the section figures have it: y upwards, where
// the plan has y downwards.
TArrayGPointF Upwards(const TArrayGPointF& Outline)
{
    // The points keep their order, so mirroring Y also reverses the outline's turning sense.
    TArrayGPointF upwards = Outline;
    for (GPointF& p : upwards)
        p.Y = -p.Y;
    return upwards;
}

// "L-e形", the angled L, is left out on purpose of the test: SectionRotation treats it separately.
bool IsLVariant(std::string_view Name)
{
    return Name == "L-a形" || Name == "L-b形" || Name == "L-c形" || Name == "L-d形";
}

// Templates come from the library without their cached kind of digitizing;
// it is what their parameter "数字化类型" says, as for any component.
void TakeDigitizerTypes(TCaComponentSet& Set)
{
    for (int i = 0; i < Set.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* item = Set.GetTemplate(i))
            item->SetDigitizerType(kvld::DigitizerTypeOfSubClass(
                item->GetCompSubClass(),
                kvld::DigitizerTypeFromText(item->GetParamList()->GetParamExprByCode("数字化类型"))));
}

// Callers that read results from the section, such as its size text, must do so after this call,
// when Calculate has run.
void RefreshSection(TCaBaseParameterizeShape& Section, int Kind)
{
    SendChangeNotify(&Section, cdDownward, Kind);
    Section.Calculate();
}

kvld::TWallPillarDistConfirmDialog& WallPillarDialog()
{
    // Empty until SetWallPillarDistConfirmDialog fills it; AskWallPillarKind then reports false.
    static kvld::TWallPillarDistConfirmDialog dialog;
    return dialog;
}

} // namespace

void kvld::SetWallPillarDistConfirmDialog(TWallPillarDistConfirmDialog Dialog) { WallPillarDialog() = std::move(Dialog); }

TCaCovertPillarDisposeBaseCommand::TCaCovertPillarDisposeBaseCommand() = default;
TCaCovertPillarDisposeBaseCommand::~TCaCovertPillarDisposeBaseCommand() = default;

bool TCaCovertPillarDisposeBaseCommand::DoStart()
{
    // The points are cleared after the base start, so points it may have left do not enter the new
    // run.
    const bool started = TCaBaseDrawShapeCommand::DoStart();
    GetPoints().Clear();
    return started;
}

bool TCaCovertPillarDisposeBaseCommand::DoExecute()
{
    // The base result is not used; success depends on whether a pillar sub-class could be chosen.
    TCaBaseDrawShapeCommand::DoExecute();
    return ChoosePillarSubClass();
}

TCaProject* TCaCovertPillarDisposeBaseCommand::GetProject() const { return TCaBaseImageMediator::GetProject(); }

// The name must match exactly, so a derived class with its own name does not count as the class it
// derives from.
bool TCaCovertPillarDisposeBaseCommand::IsClass(std::string_view Name) const { return ClassName() == Name; }

bool TCaCovertPillarDisposeBaseCommand::AskWallPillarKind(int& Choice)
{
    const kvld::TWallPillarDistConfirmDialog& dialog = WallPillarDialog();
    return dialog && dialog(Choice);
}

// A current definition that is already a pillar decides the sub-class itself, a concrete or brick
// wall asks the user, and other sub-classes end the command. On false, FSubClass and FPillarName
// keep their earlier values.
bool TCaCovertPillarDisposeBaseCommand::ChoosePillarSubClass()
{
    TCaImageMediator* mediator = GetMediator();
    TCaComponentSet* current = mediator ? mediator->GetCurrentComponentSet() : nullptr;
    const std::string subClass = current ? current->GetCompSubClass() : std::string();
    // Sets both fields together, so the sub-class and its prefix cannot disagree, and returns true
    // for use as the result.
    const auto take = [this](bool Hidden) {
        FSubClass = Hidden ? "暗柱" : "端柱";
        FPillarName = Hidden ? "AZ" : "DZ";
        return true;
    };
    if (subClass == "暗柱" || subClass == "端柱")
        return take(subClass == "暗柱");
    if (subClass != "砼墙" && subClass != "砖墙")
        return false;
    int choice = 0;
    if (!AskWallPillarKind(choice))
        return false;
    // Choice 0 means "暗柱"; other numbers mean "端柱".
    return take(choice == 0);
}

bool TCaCovertPillarDisposeBaseCommand::StartDrawSet(TCaComponentSet* Set)
{
    TCaImageMediator* mediator = GetMediator();
    // The call needs a variable for the path, but its content is not used afterwards.
    std::string idPath;
    return mediator && Set && mediator->StartDrawComponentOfSet(idPath, Set, nullptr);
}

void TCaCovertPillarDisposeBaseCommand::RecognizeOutlineShape(const TArrayGPointF& Outline,
                                                               std::string& ShapeName) const
{
    if (Outline.empty()) {
        ShapeName = kUnknownShape;
        return;
    }
    // The recogniser and the L classifier both get the mirrored outline, because top and bottom
    // decide between the L names.
    const TArrayGPointF upwards = Upwards(Outline);
    GetPatternRecognition().RecognizeShape(upwards, ShapeName);
    // A Z outline is treated as unknown here, although the factory has a kind for it, so its
    // measuring is not used by this method's callers.
    if (ShapeName == "Z字形")
        ShapeName = kUnknownShape;
    else if (ShapeName == "L形")
        try {
            TCaLagonShapeKind().Classify(upwards, ShapeName);
        } catch (const kvld::Exception&) {
            // No L placing fits: the name stays empty.
        }
}

TCaParameterizeShapeStore* TCaCovertPillarDisposeBaseCommand::GetShapeStore() const
{
    // A store set on the command takes precedence over the shared one.
    return FShapeStore ? FShapeStore : &GetParameterizeShapeStore();
}

// The search uses category, sub-class and shape name together, so FSubClass must be chosen
// beforehand. Section still belongs to the store and is null on false.
bool TCaCovertPillarDisposeBaseCommand::FindStoredSection(std::string_view ShapeName,
                                                           TCaBaseParameterizeShape*& Section)
{
    Section = GetShapeStore()->FindShape(GetShapeCategory(), FSubClass, ShapeName);
    return Section != nullptr;
}

// A name without a registered kind leaves Pairs as it was, and the section then keeps its stored
// values. No texts or lines are passed and scaling is off, so lengths stay in plan units.
void TCaCovertPillarDisposeBaseCommand::MeasureSection(std::string_view ShapeName, const TArrayGPointF& Outline,
                                                        std::vector<std::string>& Pairs)
{
    // The angled L's angle is signed by the outline's turning sense and its legs
    // are corrected by that sign: read on the plan's y downwards, its section
    // would take a negative angle and legs longer by the leg widths.
    if (auto kind = GetCADSectionShapeFactory().CreateKind(ShapeName))
        GetSectionParams(*kind, {}, {}, ShapeName == "L-e形" ? Upwards(Outline) : Outline, Pairs, false, false, {});
}

// A rectangle with "b=400" and "h=600" becomes "未识别矩形柱400*600". With fewer than two lines the name
// carries no size.
std::string TCaCovertPillarDisposeBaseCommand::MakeUnrecognisedName(std::string_view ShapeName,
                                                                    const std::vector<std::string>& Pairs)
{
    std::string name = std::string(kUnrecognised) + std::string(ShapeName) + "柱";
    if (Pairs.size() < 2)
        return name;
    for (std::size_t i = 0; i < Pairs.size(); ++i) {
        const std::string& line = Pairs[i];
        const std::size_t equals = line.find('=');
        // A line without '=' adds an empty part but still its star, so the positions of the other
        // values are kept.
        name += (i ? "*" : "") + (equals == std::string::npos ? std::string() : line.substr(equals + 1));
    }
    return name;
}

// Gives the angle of the edge that shows how the outline is turned. A rectangle uses its first
// edge; other shapes use the edge leaving the point nearest to the box centre. In a 600 box with
// 200 wide legs, that is the inner corner of the L, about 141 from the centre.
double TCaCovertPillarDisposeBaseCommand::ReferenceEdgeAngle(std::string_view ShapeName, const TArrayGPointF& Outline)
{
    const std::size_t n = Outline.size();
    if (n < 2)
        return 0;
    std::size_t start = 0;
    if (ShapeName != "矩形") {
        const GPointF centre = BoundsOf(Outline).Centre();
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < n; ++i) {
            const double d = std::hypot(Outline[i].X - centre.X, Outline[i].Y - centre.Y);
            // On equal distances the later point wins.
            if (d <= nearest) {
                nearest = d;
                start = i;
            }
        }
    }
    // The modulo lets the last point lead back to the first.
    return GetSegmentAngle({Outline[start], Outline[(start + 1) % n]});
}

// Keep tells the caller to leave the section's angle untouched, which differs from a rotation of
// 0: that one is set. Shapes other than the rectangle and the L forms are kept.
double TCaCovertPillarDisposeBaseCommand::SectionRotation(std::string_view ShapeName, double Angle, bool& Keep)
{
    Keep = false;
    double rotation = 0;
    if (ShapeName == "L-e形") {
        rotation = Angle;
    } else if (ShapeName == "矩形" || IsLVariant(ShapeName)) {
        // nearbyint rounds halves to the even integer.
        const auto whole = static_cast<long long>(std::nearbyint(Angle));
        // Angles that round to a multiple of 90 need no rotation, so 89.6 gives 0. Otherwise the L
        // placings add their own offset: "L-b形" at 120 gives 390, which the last line brings back
        // to 30.
        if (whole % 90 != 0) {
            rotation = Angle;
            if (ShapeName == "L-b形")
                rotation += 270;
            else if (ShapeName == "L-c形")
                rotation += 180;
            else if (ShapeName == "L-d形")
                rotation += 90;
        }
    } else {
        Keep = true;
        return 0;
    }
    // Exactly 360 is returned as 360; only larger values are reduced.
    return rotation > 360 ? rotation - 360 : rotation;
}

// The returned definition has one of three origins: newly added to the project, found there, or a
// candidate kept by the command. A candidate lives only until the next call or until
// ConvertWallSegOutline drops it, so callers must not hold on to the pointer.
TCaComponentSet* TCaCovertPillarDisposeBaseCommand::CreateSetForOutline(const TArrayGPointF& Outline)
{
    FCandidate.reset();
    std::string shapeName;
    RecognizeOutlineShape(Outline, shapeName);
    std::unique_ptr<TCaComponentSet> candidate;
    TCaBaseParameterizeShape* stored = nullptr;
    if (FindStoredSection(shapeName, stored)) {
        std::vector<std::string> pairs;
        MeasureSection(shapeName, Outline, pairs);
        // The new name stays in FPillarName, so it still contains the marker and is rebuilt for
        // the next outline that has a stored section.
        if (FPillarName.find(kUnrecognised) != std::string::npos)
            FPillarName = MakeUnrecognisedName(shapeName, pairs);
        auto* turned = dynamic_cast<TCaListParameterizeShape*>(stored);
        bool keep = true;
        const double rotation = SectionRotation(shapeName, ReferenceEdgeAngle(shapeName, Outline), keep);
        // The shared stored section is turned just long enough to be copied by
        // CreateSetWithSection, and its angle goes back to 0 afterwards. Without that, the next
        // outline using the same section would start from this one's angle. A std::exception
        // during the copying comes back as null, so the reset is reached then as well.
        if (turned && !keep)
            turned->SetAngle(rotation);
        candidate = CreateSetWithSection(FPillarName, stored, pairs);
        // The stored section belongs to the store.
        if (turned)
            turned->SetAngle(0);
    } else {
        // Factor 1.0 keeps the outline at its drawn size.
        candidate = CreateSetWithCustomSection(FPillarName, CreateCustomSection(FPillarName, Outline, 1.0));
    }
    if (!candidate)
        return nullptr;
    TCaComponentSet* found = nullptr;
    // Just the name and the floor path are compared here, so a match may have a different section.
    if (!FindSameSet(candidate.get(), found)) {
        FMatchedSet = nullptr;
        TCaComponentSet* added = candidate.release();
        AddSetToProject(added);
        return added;
    }
    // PlacePillarAtOutline draws this definition in preference to the one returned.
    FMatchedSet = found;
    // These two commands work with the project's definition directly; the candidate is discarded
    // when the method returns.
    if (IsClass("TCaAbnormityPillarDistinguishByPointCommand") || IsClass("TCaDistinguishPillarByNameCommand"))
        return found;
    // Kept apart from the project: the placement may take its section.
    FCandidate = std::move(candidate);
    return FCandidate.get();
}

// Prepares what stored and custom sections have in common: the owner, the library's templates for
// FSubClass and the floor. Name is both input and output, and changes only when the project has a
// current floor mapping.
std::unique_ptr<TCaComponentSet> TCaCovertPillarDisposeBaseCommand::NewDefinition(std::string& Name)
{
    auto made = kvld::MakeObject<TCaComponentSet>();
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (list)
        made->SetOwner(list);
    if (TCaSysComponentSet* library = GetSysComponentSet()) {
        made->AssignSysCompSet(library);
        TakeDigitizerTypes(*made);
    }
    if (TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr) {
        // The mapping's path is what a sheet's definitions are found by, so it
        // is stored after the floor, which would store its own.
        made->SetFloor(mapping);
        made->SetFloorIDPath(mapping->GetIDPath());
        Name = MakeSetName(Name);
    }
    return made;
}

std::unique_ptr<TCaComponentSet> TCaCovertPillarDisposeBaseCommand::CreateSetWithSection(
    std::string_view Name, TCaBaseParameterizeShape* Section, const std::vector<std::string>& Pairs)
{
    // A std::exception during the building ends as null, which CreateSetForOutline passes on as
    // having no definition.
    try {
        std::string name(Name);
        std::unique_ptr<TCaComponentSet> made = NewDefinition(name);
        if (Section) {
            // A copy takes the measured values, so the stored section keeps its defaults for the
            // next pillar.
            std::unique_ptr<TCaBaseParameterizeShape> copy = kvld::CreateParameterizeShape(Section->ClassName());
            if (copy) {
                copy->Assign(Section);
                if (auto* list = dynamic_cast<TCaListParameterizeShape*>(copy.get()))
                    for (const std::string& line : Pairs)
                        if (const std::size_t equals = line.find('='); equals != std::string::npos)
                            list->GetShapeParamList()->SetParamExprByCode(line.substr(0, equals),
                                                                           line.substr(equals + 1));
                // Refreshed after the values are in and before the definition takes over the copy,
                // since the pointer is empty afterwards.
                RefreshSection(*copy, kSectionChanged);
                made->SetParameterizeShape(std::move(copy));
            }
        }
        made->SetName(name);
        // Has to follow SetParameterizeShape, because the search compares whether the definitions
        // have a section.
        InheritDrawCommand(made.get());
        return made;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Divides distances from the box centre by Factor, so the centre stays in place: at factor 2 a
// point 300 to its right ends 150 to its right. Factor 0 takes the points unchanged instead of
// dividing.
std::unique_ptr<TCaCustomParameterizeShape> TCaCovertPillarDisposeBaseCommand::CreateCustomSection(
    std::string_view Name, const TArrayGPointF& Outline, double Factor)
{
    std::unique_ptr<TCaBaseParameterizeShape> made = kvld::CreateParameterizeShape("TCaCustomParameterizeShape");
    std::unique_ptr<TCaCustomParameterizeShape> section(dynamic_cast<TCaCustomParameterizeShape*>(made.get()));
    // If the cast fails, made still owns the object and frees it on return. After a successful
    // cast both pointers hold it, so made must let go at once to prevent a double delete.
    if (!section)
        return nullptr;
    made.release();
    section->SetShapeName(Name);
    const GPointF centre = BoundsOf(Outline).Centre();
    for (const GPointF& p : Outline) {
        if (Factor == 0)
            section->AddOutlinePoint(p.X, p.Y);
        else
            section->AddOutlinePoint(centre.X + (p.X - centre.X) / Factor, centre.Y + (p.Y - centre.Y) / Factor);
    }
    if (!Outline.empty())
        section->FinishOutline();
    return section;
}

std::unique_ptr<TCaComponentSet> TCaCovertPillarDisposeBaseCommand::CreateSetWithCustomSection(
    std::string_view Name, std::unique_ptr<TCaCustomParameterizeShape> Section)
{
    try {
        std::string name(Name);
        std::unique_ptr<TCaComponentSet> made = NewDefinition(name);
        if (Section) {
            RefreshSection(*Section, kSectionChanged);
            made->SetParameterizeShape(std::move(Section));
        }
        // The definition is told to refresh once its section is in place, and CalcIfNeeded runs
        // last, when the name and the draw command are set too.
        SendChangeNotify(made.get(), cdDownward, kRefresh);
        made->SetName(name);
        InheritDrawCommand(made.get());
        made->CalcIfNeeded();
        return made;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The first match in list order wins. The candidate has the list as its owner but has not been
// added to it, so it cannot find itself.
bool TCaCovertPillarDisposeBaseCommand::FindSameSet(TCaComponentSet* Set, TCaComponentSet*& Found)
{
    Found = nullptr;
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!Set || !list)
        return false;
    const std::string name = Set->GetName();
    const std::string floorPath = Set->GetFloorIDPath();
    for (int i = 0; i < list->GetCount() && !Found; ++i)
        if (TCaComponentSet* item = list->GetComponentSet(i);
            item && item->GetName() == name && item->GetFloorIDPath() == floorPath)
            Found = item;
    return Found != nullptr;
}

// Takes over the draw command of the first definition that has the same current template, agrees
// on having a section or not, and has a command set. If there is none, the command is set to
// empty.
void TCaCovertPillarDisposeBaseCommand::InheritDrawCommand(TCaComponentSet* Set)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!Set || !list)
        return;
    TCaTemplateComponent* own = Set->GetCurrentTemplate();
    const std::string guid = own ? own->GetGUID() : std::string();
    const bool hasSection = Set->GetParameterizeShape() != nullptr;
    std::string command;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* item = list->GetComponentSet(i);
        TCaTemplateComponent* other = item ? item->GetCurrentTemplate() : nullptr;
        if (!other || other->GetGUID() != guid || (item->GetParameterizeShape() != nullptr) != hasSection)
            continue;
        command = item->GetCurCommandName();
        if (!command.empty())
            break;
    }
    Set->SetCurCommandName(command);
}

// Takes the first library definition of the chosen sub-class. Without one, NewDefinition goes on
// and leaves out the library's templates.
TCaSysComponentSet* TCaCovertPillarDisposeBaseCommand::GetSysComponentSet()
{
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* set = store.GetSet(i); set && set->GetCompSubClass() == FSubClass)
            return set;
    return nullptr;
}

void TCaCovertPillarDisposeBaseCommand::AddSetToProject(TCaComponentSet* Set)
{
    std::unique_ptr<TCaComponentSet> owned(Set);
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!owned || !list)
        return;
    owned->SetOwner(list);
    // The name is made unique before Add, so the definition does not collide with itself.
    owned->SetName(MakeFloorSetName(owned->GetName(), owned->GetFloorIDPath()));
    list->Add(owned.release());
    // Sent after Add, so that receivers can already find the definition in the list. Set still
    // points to it although the local owner has released it.
    ForwardChangeNotify(Set, Set, cdDownward, nullptr, kDefinitionAdded);
    Set->CalcIfNeeded();
}

std::string TCaCovertPillarDisposeBaseCommand::GetShapeCategory() { return "墙"; }

// Unique among the definitions of one floor path, whereas MakeSetName asks for a name unique in
// the list. Both return the name unchanged if there is no list.
std::string TCaCovertPillarDisposeBaseCommand::MakeFloorSetName(std::string_view Name,
                                                                std::string_view FloorPath) const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    return list ? list->MakeUniqueNameOnFloor(Name, FloorPath) : std::string(Name);
}

std::string TCaCovertPillarDisposeBaseCommand::MakeSetName(std::string_view Name)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    return list ? list->MakeUniqueName(Name) : std::string(Name);
}

bool TCaCovertPillarDisposeBaseCommand::PlacePillarAtOutline(TCaComponentSet* Set, const TArrayGPointF& Outline)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !mediator->GetBluePrint() || Outline.empty())
        return false;
    // With a match, the project's definition is drawn and Set only lends its section. StartDrawSet
    // must come first, because the current shape read next is the one being drawn.
    if (!StartDrawSet(FMatchedSet ? FMatchedSet : Set))
        return false;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return false;
    if (auto* component = dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent())) {
        auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape());
        auto* matched =
            FMatchedSet ? dynamic_cast<TCaListParameterizeShape*>(FMatchedSet->GetParameterizeShape()) : nullptr;
        if (section && matched) {
            // The rectangle and automatic commands take the section of the matched definition; the
            // others take the section just built for the outline.
            const bool fromMatched =
                IsClass("TCaDistinguishPillarByRectCommand") || IsClass("TCaDistinguishPillarByAutoCommand");
            if (TCaBaseParameterizeShape* source = fromMatched || !Set ? matched : Set->GetParameterizeShape())
                section->Assign(source);
            // A rectangular section gets these three steel settings from the matched definition,
            // whichever section was assigned above.
            if (section->GetName() == "矩形" && section->GetSteelParamList() && matched->GetSteelParamList())
                for (const char* code : {"截面编辑", "柱类型", "核芯区箍筋"}) {
                    std::string expr;
                    matched->GetSteelParamList()->GetParamExprByCode(code, expr);
                    section->GetSteelParamList()->SetParamExprByCode(code, expr);
                }
            // The shape parameters end up as those of the matched definition in both cases. The
            // comparison follows all the copying, so it marks the parameters as changed only if
            // something else still differs.
            section->GetShapeParamList()->Assign(matched->GetShapeParamList());
            section->MarkAllParamsChanged(!section->Equals(matched));
        }
        // Done before the point is added, so the bounds read below come from a recalculated
        // section.
        if (TCaBaseParameterizeShape* own = component->GetParameterizeShape())
            RefreshSection(*own, kRefresh);
    }
    const GPointF centre = BoundsOf(Outline).Centre();
    shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), centre.X, centre.Y);
    // The insertion point need not be the middle of the drawn shape, so the shape is moved by the
    // difference. With the outline centred at (1000, 2000) and the shape at (1050, 1980), it moves
    // by (-50, 20).
    const GPointF placed = shape->GetBoundsCentre();
    shape->MoveBy(centre.X - placed.X, centre.Y - placed.Y);
    // The sheet component's instances on the floors have sections of their own, so each is
    // refreshed and its size text is taken from the recalculated section.
    if (auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()))
        for (int i = 0; i < sheetComponent->GetFloorComponentCount(); ++i)
            if (TCaComponent* instance = sheetComponent->GetFloorComponent(i))
                if (TCaBaseParameterizeShape* own = instance->GetParameterizeShape()) {
                    RefreshSection(*own, kRefresh);
                    instance->SetSectionSize(own->GetSizeText());
                }
    SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
    return true;
}

void TCaCovertPillarDisposeBaseCommand::GetWallSegOutline(const TCaWallSegLineList& WallSegLines,
                                                           TArrayGPointF& Outline) const
{
    Outline = WallSegLines.GetOutline();
}

// Handles one outline from start to end. The result tells whether a pillar was placed, while the
// clean-up and the notice to the observers happen in both cases.
bool TCaCovertPillarDisposeBaseCommand::ConvertWallSegOutline(TCaWallSegLineList& WallSegLines)
{
    TCaImageMediator* mediator = GetMediator();
    // Drawing may switch the mediator's current definition, so it is saved here and set again
    // after the placement.
    FSavedCurrentSet = mediator ? mediator->GetCurrentComponentSet() : nullptr;
    TArrayGPointF outline;
    GetWallSegOutline(WallSegLines, outline);
    bool placed = false;
    // A missing definition ends this outline: nothing is placed for it.
    if (outline.size() >= 4)
        if (TCaComponentSet* set = CreateSetForOutline(outline))
            placed = PlacePillarAtOutline(set, outline);
    // Not earlier, because the definition being placed may be this very candidate.
    FCandidate.reset();
    if (mediator)
        mediator->SetCurrentComponentSet(FSavedCurrentSet);
    if (TCaProject* project = GetProject())
        project->NotifyObservers(this);
    return placed;
}
