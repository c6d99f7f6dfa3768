#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/kvldResolveFileName.h"
#include "BusiModel/BluePrint/kvldSheetFloorsKept.h"
#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBluePrint, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrint>, {})

TCaBluePrint::TCaBluePrint()
    : kvld::TGuidFileStorage(this)
{
    FWorkspaceData.SetOwner(this);
    FMapToFloor.SetOwner(this);
    FSameFloorView.SetOwner(this);
    FLayerList.SetOwner(this);
    FNoteList.SetOwner(this);
    FRegionShapes.SetOwner(this);
    FAssistantShapes.SetOwner(this);
    FStorageData.SetOwner(this);
    FAxisNetListLink.reset(TCaBaseItemFactory::GetInstance().CreateItem("TCaAxisNetListLink"));
    if (auto* link = dynamic_cast<TCaBaseItem*>(FAxisNetListLink.get()))
        link->SetOwner(this);
    else
        FAxisNetListLink.reset();
    FShapeList.reset(dynamic_cast<TCaShapeList*>(TCaBaseItemFactory::GetInstance().CreateItem("TCaDigitizerShapeList")));
    if (FShapeList)
        FShapeList->SetOwner(this);
    FSteelShapes.reset(
        dynamic_cast<TCaBaseItemList*>(TCaBaseItemFactory::GetInstance().CreateItem("TCaSteelDigitizerShapeList")));
    if (FSteelShapes)
        FSteelShapes->SetOwner(this);
}

TCaBluePrint::~TCaBluePrint() = default;

void TCaBluePrint::SetHorzScale(double Value)
{
    KeepFieldsForUndo();
    FHorzScale = Value;
    FHorzScaleSet = true;
}

void TCaBluePrint::SetVertScale(double Value)
{
    KeepFieldsForUndo();
    FVertScale = Value;
    FVertScaleSet = true;
}

ICaBluePrintAxisLink* TCaBluePrint::AxisLink() const
{
    return kvld::FastCast<ICaBluePrintAxisLink>(FAxisNetListLink.get());
}

bool TCaBluePrint::HasAxisNet()
{
    ICaBluePrintAxisLink* link = AxisLink();
    return link && link->HasLinkedAxisNet();
}

bool TCaBluePrint::FindNearestAxisPoint(double& X, double& Y, std::string& NetClass, double& Angle, double PX,
                                        double PY)
{
    ICaBluePrintAxisLink* link = AxisLink();
    return link && link->FindNearestAxisPoint(X, Y, NetClass, Angle, PX, PY);
}

bool TCaBluePrint::FindNearestAxisCrossing(double& X, double& Y, double PX, double PY)
{
    std::string netClass;
    double angle = 0;
    return FindNearestAxisPoint(X, Y, netClass, angle, PX, PY);
}

bool TCaBluePrint::GetAxisNetRefPoint(double& X, double& Y)
{
    ICaBluePrintAxisLink* link = AxisLink();
    if (!link)
        return false;
    link->GetRefPoint(X, Y);
    return true;
}

void TCaBluePrint::SetAxisNetRefPoint(double X, double Y)
{
    if (ICaBluePrintAxisLink* link = AxisLink())
        link->SetRefPoint(X, Y);
}

int TCaBluePrint::GetDigitizerShapeCount() { return FShapeList ? FShapeList->GetCount() : 0; }

TObject* TCaBluePrint::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    // Assistant shapes are never reached by path.
    if (FShapeList)
        if (TObject* found = FShapeList->FindByIDPath(rest))
            return found;
    if (TObject* found = FRegionShapes.FindByIDPath(rest))
        return found;
    if (TObject* found = FNoteList.FindByIDPath(rest))
        return found;
    return FSteelShapes ? FSteelShapes->FindByIDPath(rest) : nullptr;
}

bool TCaBluePrint::RemoveSteelShape(TObject* Shape)
{
    return FSteelShapes && FSteelShapes->Remove(Shape) >= 0;
}

TObject* TCaBluePrint::FindShapeByLabelIDPath(std::string_view Path)
{
    for (int i = 0; i < GetDigitizerShapeCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(FShapeList->GetItem(i)))
            if (TCaDigitizerShape* found = shape->SelfIfLabel(Path))
                return found;
    return nullptr;
}

TObject* TCaBluePrint::FindAxisNetForLine(TObject* Shape)
{
    ICaBluePrintAxisLink* link = AxisLink();
    return link ? link->FindAxisNetForLine(Shape) : nullptr;
}

void TCaBluePrint::GetRefPoint(double& X, double& Y)
{
    X = Y = 0;
    if (ICaBluePrintAxisLink* link = AxisLink())
        link->GetRefPoint(X, Y);
}

GPointF TCaBluePrint::GetOrigin()
{
    GPointF origin{0, 0};
    GetRefPoint(origin.X, origin.Y);
    return origin;
}

double TCaBluePrint::ImageToModelX(double X) { return (X - GetOrigin().X) * GetHorzScale(); }
double TCaBluePrint::ImageToModelY(double Y) { return (Y - GetOrigin().Y) * GetVertScale(); }
double TCaBluePrint::ModelToImageX(double X) { return X / GetHorzScale() + GetOrigin().X; }
double TCaBluePrint::ModelToImageY(double Y) { return Y / GetVertScale() + GetOrigin().Y; }

GPointF TCaBluePrint::ModelToImage(const GPointF& P) { return {ModelToImageX(P.X), ModelToImageY(P.Y)}; }

GPointF TCaBluePrint::AddAxisNetOrigin(const GPointF& P)
{
    const GPointF origin = GetOrigin();
    return {origin.X + P.X, origin.Y + P.Y};
}

void TCaBluePrint::ImageToModel(double X, double Y, double& ModelX, double& ModelY)
{
    ModelX = ImageToModelX(X);
    ModelY = ImageToModelY(Y);
}

void TCaBluePrint::ModelToAxis(double X, double Y, double& AxisX, double& AxisY)
{
    const GPointF origin = GetOrigin();
    AxisX = X - origin.X;
    AxisY = Y - origin.Y;
}

void TCaBluePrint::AxisToModel(double X, double Y, double& ModelX, double& ModelY)
{
    const GPointF model = AddAxisNetOrigin({X, Y});
    ModelX = model.X;
    ModelY = model.Y;
}

std::string TCaBluePrint::GetUnitCaption()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project && GetRoot() != this ? project->GetUnit() : std::string();
}

double TCaBluePrint::GetFloorHeight() { return GetMapToFloor()->GetHeight(); }

namespace {

void ReadSameFloorSheets(TCaBluePrint& Sheet, std::vector<TCaBluePrint*>& List)
{
    List.clear();
    const std::string floor = Sheet.GetFloorName();
    auto* sheets = dynamic_cast<IList*>(Sheet.GetOwner());
    if (floor.empty() || !sheets)
        return;
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        if (!other)
            continue;
        const std::string otherFloor = other->GetFloorName();
        if (!otherFloor.empty() && (kvld::SameText(otherFloor, floor) || FloorRangesOverlap(floor, otherFloor)))
            List.push_back(other);
    }
}

} // namespace

void TCaBluePrint::GetSameFloorBluePrints(std::vector<TCaBluePrint*>& List)
{
    kvld::TSheetFloorsKept* kept = kvld::TSheetFloorsKept::Current();
    if (const std::vector<TCaBluePrint*>* known = kept ? kept->SameFloorSheets(*this) : nullptr) {
        List = *known;
        return;
    }
    ReadSameFloorSheets(*this, List);
    if (kept)
        kept->KeepSameFloorSheets(*this, List);
}

void TCaBluePrint::GetSameFloorBluePrints(std::vector<TObject*>& List)
{
    std::vector<TCaBluePrint*> sheets;
    GetSameFloorBluePrints(sheets);
    List.assign(sheets.begin(), sheets.end());
}

void TCaBluePrint::GetSameFloorBluePrintsEx(std::vector<TCaBluePrint*>& List)
{
    List.clear();
    auto* sheets = dynamic_cast<IList*>(GetOwner());
    if (!sheets)
        return;
    const std::string floor = GetFloorName();
    // The foundation sheet also reaches the sheets of the storey standing on it.
    const std::string upper = floor == "0" ? GetBuildingFloorNo() : std::string();
    const auto mapsUpper = [&upper](TCaBluePrint& Other) {
        const std::vector<TCaBaseFloor*> floors = Other.GetMapToFloor()->GetFloorList();
        return std::any_of(floors.begin(), floors.end(),
                           [&upper](TCaBaseFloor* Floor) { return Floor->GetFloorNo() == upper; });
    };
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        if (!other)
            continue;
        const std::string otherFloor = other->GetFloorName();
        if (kvld::SameText(otherFloor, floor) || FloorRangesOverlap(floor, otherFloor) ||
            (!upper.empty() && mapsUpper(*other)))
            List.push_back(other);
    }
}

void TCaBluePrint::GetSameFloorBluePrintsByFloors(std::vector<TCaBluePrint*>& List)
{
    List.clear();
    auto* sheets = dynamic_cast<IList*>(GetOwner());
    TCaBaseFloor* floor = GetFloor();
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        TCaBaseFloor* otherFloor = other ? other->GetFloor() : nullptr;
        if (otherFloor && (otherFloor == floor || GetMapToFloor()->ContainsFloor(otherFloor)))
            List.push_back(other);
    }
}

void TCaBluePrint::UnselectAllShapes()
{
    if (FShapeList)
        FShapeList->UnselectAll();
    FRegionShapes.UnselectAll();
    FAssistantShapes.UnselectAll();
    FNoteList.UnselectAll();
}

std::string ResolveFileName(TCaBluePrint& Sheet)
{
    auto* root = dynamic_cast<ICaIDItem*>(Sheet.GetRoot());
    const std::string path = Sheet.GetFileIDPath();
    if (!root || Sheet.GetRoot() == &Sheet || path.empty())
        return {};
    const auto* entry = dynamic_cast<TCaBluePrintFile*>(root->FindByIDPath(path));
    return entry ? entry->GetBluePrintFileName() : std::string();
}

bool TCaBluePrint::IsCadFile() const { return GetSupportFormatsList().IsCadFile(FImageFileName.str()); }

void TCaBluePrint::ApplyScaleValue()
{
    if (ScaleEdited && IsCadFile())
        SetHorzScale(FDefaultScale * FBaseScale);
}

void TCaBluePrint::AssignScale(const TCaBluePrint& Source)
{
    SetScales(Source.FHorzScale, Source.FVertScale, Source.FHorzScaleSet, Source.FVertScaleSet);
    FBluePrintScale = Source.FBluePrintScale.view();
    FBaseScale = Source.FBaseScale;
    FDefaultScale = Source.FDefaultScale;
    ScaleEdited = Source.ScaleEdited;
}

void TCaBluePrint::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaBluePrint*>(Source);
    if (!source || source == this)
        return;
    KeepFieldsForUndo();
    FImageFileName = source->FImageFileName.view();
    FFileIDPath = source->FFileIDPath.view();
    if (FShapeList && source->FShapeList)
        FShapeList->Assign(source->FShapeList.get());
    if (FSteelShapes && source->FSteelShapes)
        FSteelShapes->Assign(source->FSteelShapes.get());
    FAssistantShapes.Assign(&source->FAssistantShapes);
    AssignScale(*source);
    FPrecision = source->FPrecision;
    // The copy shares the source's floor map; where that path names no map
    // (another project's), its own map holds what the source's held.
    FMapIDPath = source->FMapIDPath.view();
    FMapToFloor.Assign(source->GetMapToFloor());
    FStorageData.Assign(&source->FStorageData);
    FWorkspaceData.Assign(&source->FWorkspaceData);
    FBluePrintType = source->FBluePrintType.view();
    FImageKind = source->FImageKind;
}

void TCaBluePrint::AssignWithFloorMap(const TCaBluePrint& Source)
{
    if (&Source == this)
        return;
    KeepFieldsForUndo();
    TCaPersistentBaseItem::Assign(const_cast<TCaBluePrint*>(&Source));
    SetID(Source.GetID());
    FImageFileName = Source.FImageFileName.view();
    FFileIDPath = Source.FFileIDPath.view();
    AssignScale(Source);
    FPrecision = Source.FPrecision;
    FStorageData.Assign(const_cast<TCaStorageData*>(&Source.FStorageData));
    FWorkspaceData.Assign(const_cast<TCaWorkspaceData*>(&Source.FWorkspaceData));
    FBluePrintType = Source.FBluePrintType.view();
    AssignFloorMap(Source);
}

void TCaBluePrint::AssignHeader(const TCaBluePrint& Source)
{
    if (&Source == this)
        return;
    AssignWithFloorMap(Source);
    FMapIDPath = Source.FMapIDPath.view();
    SetFloorName(Source.GetFloorName());
}

std::filesystem::path TCaBluePrint::GetFolder() const { return IsTempBluePrint ? kvld::TempFolder() : FFolder; }

int TCaBluePrint::SaveToFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    return kvld::TGuidFileStorage::SaveToFolder(Folder);
}

int TCaBluePrint::LoadFromFile(const std::filesystem::path& File)
{
    FFolder = File.parent_path();
    return kvld::TGuidFileStorage::LoadFromFile(File);
}

int TCaBluePrint::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<BluePrint";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "BPFileName", FImageFileName.view());
    AppendAttr(text, "BPFileIDPath", FFileIDPath.view());
    AppendAttr(text, "HSSET", XmlBoolToStr(FHorzScaleSet));
    AppendAttr(text, "VSSET", XmlBoolToStr(FVertScaleSet));
    AppendAttr(text, "HS", XmlFloatToStr(FHorzScale));
    AppendAttr(text, "VS", XmlFloatToStr(FVertScale));
    AppendAttr(text, "PRE", XmlIntToStr(FPrecision));
    AppendAttr(text, "LY", FLayerText.view());
    AppendAttr(text, "RA", XmlIntToStr(FRotation));
    AppendAttr(text, "BPFIP", FMapIDPath.view());
    std::vector<std::string> names(FAssociatedNames.begin(), FAssociatedNames.end());
    AppendAttr(text, "BLUEPRINTLIST", kvld::JoinCommaText(names));
    AppendAttr(text, "ISTMPBLUEPRINT", XmlBoolToStr(IsTempBluePrint));
    AppendAttr(text, "BPT", FBluePrintType.view());
    AppendAttr(text, "BPS", FBluePrintScale.view());
    AppendAttr(text, "BPSV", XmlFloatToStr(FBaseScale));
    AppendAttr(text, "DS", XmlFloatToStr(FDefaultScale));
    AppendAttr(text, "IS", XmlIntToStr(FImageKind));
    WriteText(Stream, text + ">");
    try {
        WriteChild(Stream, &FWorkspaceData, "WorkspaceData");
        WriteChild(Stream, &FStorageData, "SData");
        if (FShapeList)
            WriteChild(Stream, FShapeList.get(), "ShapeList");
        if (FSteelShapes)
            WriteChild(Stream, FSteelShapes.get(), "SDShapeList");
        WriteChild(Stream, &FRegionShapes, "RegionShapeList");
        WriteChild(Stream, &FAssistantShapes, "AssShapeList");
        WriteChild(Stream, &FNoteList, "NoteList");
        if (auto* link = dynamic_cast<TCaPersistentBaseItem*>(FAxisNetListLink.get()))
            WriteChild(Stream, link, "AxisNetListLink");
        WriteChild(Stream, &FSameFloorView, "SameFloorList");
    } catch (...) {
        WriteText(Stream, "</BluePrint>");
        throw;
    }
    WriteText(Stream, "</BluePrint>");
    return 0;
}

namespace {

double ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Name, double Missing)
{
    double value = Missing;
    std::string text;
    if (!Attributes.TryGetValue(Name, text) || !kvld::TryStrToFloat(text, value))
        return Missing;
    return value;
}

int ReadInt(const TCaSAXAttributes& Attributes, std::string_view Name, int Missing)
{
    std::int32_t value = Missing;
    std::string text;
    if (!Attributes.TryGetValue(Name, text) || !kvld::TryStrToInt(text, value))
        return Missing;
    return value;
}

bool ReadBool(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && XmlStrToBool(text);
}

} // namespace

int TCaBluePrint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* none = nullptr;
    if (Name.empty() || kvld::SameText(Name, "BluePrint")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        SetName(Attributes.GetValueFromName("NM"));
        FStoredMapInline = false;
        IsTempBluePrint = ReadBool(Attributes, "ISTMPBLUEPRINT");
        // The drawing-file list names the file; a sheet saved with a full path
        // (older projects) opens by it. The name kept names a file of the
        // sheets' folder: a name that reaches elsewhere is not taken.
        std::string fileName = Attributes.GetValueOr("BPFileName", "");
        FFileIDPath = Attributes.GetValueFromName("BPFileIDPath");
        if (std::string listed = FFileIDPath.empty() ? std::string() : ResolveFileName(*this); !listed.empty())
            fileName = std::move(listed);
        FImageFileName = kvld::IsPlainFileName(fileName) ? fileName : std::string();
        FLayerText = Attributes.GetValueOr("LY", "");
        FHorzScaleSet = ReadBool(Attributes, "HSSET");
        FVertScaleSet = ReadBool(Attributes, "VSSET");
        FHorzScale = ReadFloat(Attributes, "HS", 1.0);
        FVertScale = ReadFloat(Attributes, "VS", 1.0);
        FPrecision = ReadInt(Attributes, "PRE", -8);
        FRotation = ReadInt(Attributes, "RA", 0);
        FMapIDPath = Attributes.GetValueOr("BPFIP", "");
        FAssociatedNames.clear();
        for (const std::string& name : kvld::SplitCommaText(Attributes.GetValueOr("BLUEPRINTLIST", "")))
            FAssociatedNames.emplace_back(name);
        FBluePrintType = Attributes.GetValueOr("BPT", "");
        FBluePrintScale = Attributes.GetValueOr("BPS", "1:1");
        FBaseScale = ReadFloat(Attributes, "BPSV", 1.0);
        FDefaultScale = ReadFloat(Attributes, "DS", 1.0);
        FImageKind = ReadInt(Attributes, "IS", GetSupportFormatsList().IsCadFile(FImageFileName.str()) ? 3 : 0);
        FStoredFloorName = Attributes.GetValueOr("BPFN", "");
    } else if (kvld::SameText(Name, "WorkspaceData")) {
        FWorkspaceData.StartElement({}, Attributes, none);
        Child = &FWorkspaceData;
    } else if (kvld::SameText(Name, "SData")) {
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    } else if (kvld::SameText(Name, "ShapeList")) {
        if (FShapeList) {
            FShapeList->Clear();
            FShapeList->StartElement({}, Attributes, none);
            Child = FShapeList.get();
        }
    } else if (kvld::SameText(Name, "SDShapeList")) {
        if (FSteelShapes) {
            FSteelShapes->Clear();
            FSteelShapes->StartElement({}, Attributes, none);
            Child = FSteelShapes.get();
        }
    } else if (kvld::SameText(Name, "RegionShapeList") || kvld::SameText(Name, "AssShapeList")) {
        TCaShapeList& list = kvld::SameText(Name, "AssShapeList") ? static_cast<TCaShapeList&>(FAssistantShapes)
                                                                  : static_cast<TCaShapeList&>(FRegionShapes);
        list.Clear();
        list.StartElement({}, Attributes, none);
        Child = &list;
    } else if (kvld::SameText(Name, "NoteList")) {
        FNoteList.Clear();
        FNoteList.StartElement({}, Attributes, none);
        Child = &FNoteList;
    } else if (kvld::SameText(Name, "AxisNetListLink")) {
        if (auto* link = dynamic_cast<TCaPersistentBaseItem*>(FAxisNetListLink.get())) {
            link->StartElement({}, Attributes, none);
            link->SetOwner(this);
            Child = link;
        }
    } else if (kvld::SameText(Name, "SameFloorList")) {
        FSameFloorView.ClearItems();
        Child = &FSameFloorView;
    } else if (kvld::SameText(Name, "BPF")) {
        // The earlier form kept the map inside the sheet and BPFIP named the
        // chosen floor; the project's load adopts the map afterwards.
        FStoredMapInline = true;
        FFloorIDPath = FMapIDPath.view();
        FMapIDPath = std::string_view();
        FMapToFloor.ClearFloors();
        FMapToFloor.StartElement({}, Attributes, none);
        if (!FStoredFloorName.empty())
            FMapToFloor.SetFloorNo(FStoredFloorName.view());
        Child = &FMapToFloor;
    }
    return saxContinue;
}

void TCaBluePrint::AddAssociatedName(std::string_view Name)
{
    KeepFieldsForUndo();
    FAssociatedNames.emplace_back(Name);
}

void TCaBluePrint::RemoveAssociatedName(std::string_view Name)
{
    KeepFieldsForUndo();
    std::erase_if(FAssociatedNames, [&](const kvld::PageString& held) { return held.view() == Name; });
}

void TCaBluePrint::RemoveAssociation(std::string_view Name)
{
    if (!Name.empty()) {
        RemoveAssociatedName(Name);
        return;
    }
    ClearAssociatedNames();
    if (auto* sheets = dynamic_cast<TCaBluePrintList*>(GetOwner()))
        sheets->RemoveFromAssociations(this);
}

std::string_view TCaBluePrint::GetAssociatedName(int Index) const
{
    if (Index < 0 || Index >= GetAssociatedNameCount())
        return {};
    return FAssociatedNames[static_cast<std::size_t>(Index)].view();
}

namespace kvld {

bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea)
{
    constexpr double kTolerance = 0.01;
    const TWSPoint& begin = WorkArea.BeginPoint();
    const TWSPoint& end = WorkArea.EndPoint();
    return std::abs(end.X - begin.X) > kTolerance && std::abs(end.Y - begin.Y) > kTolerance;
}

} // namespace kvld
