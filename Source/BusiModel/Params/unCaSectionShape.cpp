/*
 * Implements a component's section, which refers to its drawn shape by ID path and takes its
 * measures from that shape's graphic on each call. The shape can disappear at any time, so
 * GetDrawnShape resolves the path anew and its callers handle nullptr. The section owns a
 * parameter list and adjustment expressions; when it is placed below a component, SetOwner fills
 * in the name, the feature parameters and a first adjustment. Change messages clear FCalculated
 * and are passed up to the owner or down to the lists and the shape, after which Calculate works
 * again. Loading starts with ReadAttributes, and CreateChild then routes the nested lists.
 */
#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldEncoding.h"

#include <algorithm>

namespace {

const kvld::TPropInfo kSectionShapeProps[] = {
    kvld::Prop<&TCaSectionShape::GetArea>("Area"),
    kvld::Prop<&TCaSectionShape::GetLinearTotal>("LinearTotal"),
    kvld::Prop<&TCaSectionShape::GetPointCount>("PointCount"),
    kvld::Prop<&TCaSectionShape::GetSegmentCount>("SegmentCount"),
    kvld::Prop<&TCaSectionShape::GetDigitizerValue>("DigitizerValue"),
    kvld::Prop<&TCaSectionShape::GetAreaAdjust>("AreaAdjust"),
    kvld::Prop<&TCaSectionShape::GetLineAdjust>("LineAdjust"),
    kvld::Prop<&TCaSectionShape::GetPointAdjust>("PointAdjust"),
    kvld::Prop<&TCaSectionShape::GetAdjustValue>("AdjustValue"),
    kvld::Prop<&TCaSectionShape::GetIsHost>("IsHost"),
};

// Change kind of a section that leaves its list.
constexpr int kSectionRemoved = 23;

// Called from the constructor's initialiser list, so Owner is still under construction here. The
// expression "1" is also what ReadAttributes falls back to when the attribute is missing.
std::unique_ptr<TCaExpr> NewModulus(TCaSectionShape* Owner)
{
    auto expr = kvld::MakeUnrecorded<TCaExpr>();
    expr->SetOwner(Owner);
    expr->SetExpr("1");
    return expr;
}

// TDigitizerType codes (the enumeration lies above this folder).
enum : int { kDtNone = 0, kDtPoint = 1, kDtLines = 2, kDtSegment = 3, kDtArea = 4 };

} // namespace

KVLD_DEFINE_CLASS(TCaSectionShape, TCaBaseItemNotify, kvld::NewModelObject<TCaSectionShape>, kSectionShapeProps)

TCaSectionShape::TCaSectionShape()
    : FAreaModulus(NewModulus(this)), FLineModulus(NewModulus(this)), FPointModulus(NewModulus(this)),
      FParamList(kvld::MakeUnrecorded<TCaSectionShapeParamList>()),
      FAdjustExprs(kvld::MakeUnrecorded<TCaAdjustExprList>())
{
    FParamList->SetOwner(this);
    FParamList->AddDefaultParams();
    FAdjustExprs->SetOwner(this);
}

TCaSectionShape::~TCaSectionShape() = default;

TCaBaseComponent* TCaSectionShape::GetOwnerPrjComp() const
{
    // Climbs from owner to owner, since lists may lie between the section and its component. An
    // owner that is no base item ends the climb with nullptr, as does a section not placed yet.
    for (TObject* owner = FOwner; owner;) {
        if (auto* component = kvld::FastCast<TCaBaseComponent>(owner))
            return component;
        auto* item = kvld::BaseItemOf(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

TObject* TCaSectionShape::GetOwnerPrjComponent() { return GetOwnerPrjComp(); }

// ---- The drawn shape ------------------------------------------------------------

void TCaSectionShape::SetDrawShapeIdPath(std::string_view Value)
{
    // The cut comes before the comparison, so an overlong path that was already stored in its cut
    // form counts as unchanged.
    const std::string cut(kvld::CutToGbkBytes(Value, 255));
    if (cut == FDrawShapeIdPath.view())
        return;
    FDrawShapeIdPath = cut;
}

TCaDigitizerShape* TCaSectionShape::GetDrawnShape()
{
    if (FDrawShapeIdPath.empty())
        return nullptr;
    // Asked again and again: the answer is checked each time (the drawn shape
    // may have gone or moved since), reached from the path's field.
    auto* root = kvld::BaseItemOf(GetRoot());
    // A path that leads to an object of another class gives nullptr as well, just like one that
    // leads nowhere.
    return kvld::FastCast<TCaDigitizerShape>(
        root ? kvld::FindByIDPathFor(&FDrawShapeIdPath, root, FDrawShapeIdPath.view()) : nullptr);
}

TObject* TCaSectionShape::GetDigitizerShape() { return GetDrawnShape(); }

std::string TCaSectionShape::GetBluePrintID() const
{
    // Returns the first three segments: "1\2\3\4\5" gives "1\2\3". A path with fewer than three
    // separators gives an empty text, so "1\2\3" alone does too.
    const std::string_view path = FDrawShapeIdPath.view();
    std::size_t at = std::string_view::npos;
    for (int found = 0; found < 3; ++found) {
        at = path.find('\\', at == std::string_view::npos ? 0 : at + 1);
        if (at == std::string_view::npos)
            return {};
    }
    return std::string(path.substr(0, at));
}

void TCaSectionShape::LinkRelative(TObject* Item)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Item);
    if (!shape)
        return;
    // The link is stored on both sides, each holding the other's current ID path. Both objects
    // must therefore have their place and ID before they are linked.
    shape->SetSectionShapeIdPath(GetIDPath());
    SetDrawShapeIdPath(shape->GetIDPath());
}

TObject* TCaSectionShape::GetNextRelative(TObject* After)
{
    // The relatives form a chain: the section gives its drawn shape, the shape gives the
    // component, and after that comes nullptr.
    if (After == this)
        return GetDrawnShape();
    TCaDigitizerShape* shape = GetDrawnShape();
    // Without the test of shape, a null After would equal a missing shape and wrongly yield the
    // component.
    return shape && After == shape ? GetOwnerPrjComp() : nullptr;
}

TObject* TCaSectionShape::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    // A section already copied into the target project is handed out again, so asking twice makes
    // no second copy.
    if (TObject* copy = FindCopyIn(TargetProject))
        return copy;
    auto* list = dynamic_cast<ICaCopyPaste*>(GetOwner());
    // Placing the copy is left to the list that owns this section; without such a list there is no
    // copy.
    if (!list)
        return nullptr;
    std::unique_ptr<TCaSectionShape> made = kvld::MakeObject<TCaSectionShape>();
    if (!list->CreateCopyFor(TargetProject, Context, made.get()))
        return nullptr; // refused: the new section goes
    TCaSectionShape* copy = made.release(); // the list that placed it owns it
    // Assign follows the placing, so the parameters and adjustments of this section replace what
    // the copy received from its new owner.
    copy->Assign(this);
    // Lets the FindCopyIn at the top find this copy the next time.
    RegisterCopyIn(TargetProject, copy);
    return copy;
}

TCaShapeGraphic* TCaSectionShape::Graphic()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape ? shape->GetShapeGraphic() : nullptr;
}

std::string TCaSectionShape::GraphicClass()
{
    TCaShapeGraphic* graphic = Graphic();
    return graphic ? std::string(graphic->ClassName()) : std::string();
}

// ---- Measures ------------------------------------------------------------------------

double TCaSectionShape::GetArea()
{
    // A section whose FIsAdded is off measures 0 here and in the floor, dig and cushion measures.
    // The length and the point and segment counts below do not look at the flag.
    TCaDigitizerShape* shape = FIsAdded ? GetDrawnShape() : nullptr;
    return shape ? shape->GetArea() : 0;
}

double TCaSectionShape::GetFloorArea(std::string_view Floor)
{
    TCaShapeGraphic* graphic = FIsAdded ? Graphic() : nullptr;
    return graphic ? graphic->GetFloorArea(Floor) : 0;
}

double TCaSectionShape::GetFloorLength(std::string_view Floor)
{
    TCaShapeGraphic* graphic = FIsAdded ? Graphic() : nullptr;
    return graphic ? graphic->GetFloorPerimeter(Floor) : 0;
}

double TCaSectionShape::GetDigTopArea(std::string_view)
{
    TCaShapeGraphic* graphic = FIsAdded ? Graphic() : nullptr;
    return graphic ? graphic->GetDigTopArea() : 0;
}

double TCaSectionShape::GetDigBottomArea(std::string_view)
{
    TCaShapeGraphic* graphic = FIsAdded ? Graphic() : nullptr;
    return graphic ? graphic->GetDigBottomArea() : 0;
}

double TCaSectionShape::GetCushionPerimeter()
{
    TCaShapeGraphic* graphic = FIsAdded ? Graphic() : nullptr;
    return graphic ? graphic->GetCushionPerimeter() : 0;
}

double TCaSectionShape::GetLinearTotal()
{
    TCaShapeGraphic* graphic = Graphic();
    return graphic ? graphic->GetLength() : 0;
}

int TCaSectionShape::GetPointCount()
{
    TCaShapeGraphic* graphic = Graphic();
    return graphic ? graphic->GetPointCount() : 0;
}

int TCaSectionShape::GetSegmentCount()
{
    TCaShapeGraphic* graphic = Graphic();
    return graphic ? graphic->GetSegmentCount() : 0;
}

bool TCaSectionShape::GetIsHost()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->HasParasiticPoints();
}

int TCaSectionShape::GetDigiterType()
{
    // The class names are compared exactly. No graphic, or one of another class, gives kDtNone,
    // and the area, line and point adjustments are then all 0.
    const std::string name = GraphicClass();
    if (name == "TCaShapeArea")
        return kDtArea;
    if (name == "TCaShapeLine")
        return kDtLines;
    if (name == "TCaShapeSegment")
        return kDtSegment;
    if (name == "TCaShapePoint")
        return kDtPoint;
    return kDtNone;
}

double TCaSectionShape::GetDigitizerValue()
{
    // Without a graphic the name is empty and no branch matches, so the pointer is not used below
    // unless it is set.
    TCaShapeGraphic* graphic = Graphic();
    const std::string name = GraphicClass();
    if (name == "TCaShapeArea" || name == "TCaShapeAreaRound") {
        const double area = graphic->GetDigitizerValue();
        // The sign follows the drawn shape's own flag, not this section's FIsAdded: an area of
        // 12.5 comes back as -12.5 when the shape is not added. The shape exists here because the
        // graphic came from it.
        return GetDrawnShape()->GetIsAdded() ? area : -area;
    }
    if (name == "TCaShapeLine" || name == "TCaShapeSegment" || name == "TCaShapeLineArea" ||
        name == "TCaShapeLineAreaRound")
        return graphic->GetDigitizerValue();
    // For points the value is their number.
    if (name == "TCaShapePoint")
        return graphic->GetPointCount();
    return 0;
}

void TCaSectionShape::ResetDrawnShapeLinks()
{
    if (TCaDigitizerShape* shape = GetDrawnShape())
        shape->DropComponentCaches();
}

bool TCaSectionShape::IsDrawnShapeSelected()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->GetSelected();
}

bool TCaSectionShape::HasArc()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->HasArc();
}

void TCaSectionShape::GetRotation(double& Angle)
{
    // Without a drawn shape Angle keeps the value the caller put in, so it must be set before the
    // call.
    if (TCaDigitizerShape* shape = GetDrawnShape())
        Angle = shape->GetRotationAngle();
}

TCaMultiPolygonList* TCaSectionShape::GetFloorPolygons(std::string_view Floor)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaFloorMultiPolygonList* floors = shape ? shape->GetFloorMultiPolygonList() : nullptr;
    return floors ? floors->GetFloorPolygons(Floor) : nullptr;
}

void TCaSectionShape::CollectIntersectingComponents(std::vector<TObject*>& List)
{
    if (TCaDigitizerShape* shape = GetDrawnShape())
        shape->CollectIntersectingComponents(List);
}

void TCaSectionShape::CollectParasiticComponents(std::vector<TObject*>& List)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape)
        return;
    // Several points can lead to the same component; it is added once, and not at all if the
    // caller's list already holds it. Points whose shape is no digitizer shape are passed over.
    for (TCaBaseParasiticPoint* point : shape->GetParasiticPoints())
        if (auto* hosted = dynamic_cast<TCaDigitizerShape*>(point->GetShape()))
            if (TObject* component = hosted->GetPrjComponent();
                component && std::find(List.begin(), List.end(), component) == List.end())
                List.push_back(component);
}

TObject* TCaSectionShape::GetHostPrjComp()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaDigitizerShape* host = shape ? shape->GetHostShape() : nullptr;
    return host ? host->GetPrjComponent() : nullptr;
}

namespace {

bool RebuildFromFirstVertex(TCaDigitizerShape& Shape, bool Notify)
{
    TCaPointList* points = Shape.GetPointList();
    const TCaPoint* first = points ? points->GetFirst() : nullptr;
    // Only the class of the first vertex goes into the rebuild, not the vertex, which may be
    // replaced by it. A shape without points passes nullptr.
    return Shape.RebuildPointsFromSection(first ? &first->ClassInfo() : nullptr, Notify);
}

} // namespace

bool TCaSectionShape::RebuildDrawnPoints(bool Notify)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape)
        return false;
    const bool rebuilt = RebuildFromFirstVertex(*shape, Notify);
    // A column's rebuild replaces its hosted vertices: the shapes are taken
    // first, each once, so that no freed vertex is asked afterwards.
    std::vector<TCaDigitizerShape*> columns;
    // Asked for after the shape's own rebuild, so the list holds the hosted points as they are
    // now.
    const std::vector<TCaBaseParasiticPoint*> points = shape->GetParasiticPoints();
    // Columns are gathered from the last hosted point to the first and rebuilt in that order;
    // hosted shapes of any other sub-class are left alone.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (auto* hosted = dynamic_cast<TCaDigitizerShape*>((*it)->GetShape());
            hosted && hosted->GetCompSubClass() == "构造柱" &&
            std::find(columns.begin(), columns.end(), hosted) == columns.end())
            columns.push_back(hosted);
    for (TCaDigitizerShape* column : columns)
        RebuildFromFirstVertex(*column, Notify);
    // Tells only about the section's own shape; the results of the columns are not reported.
    return rebuilt;
}

// ---- Adjustments and coefficients -----------------------------------------------------

double TCaSectionShape::GetAdjustValue() { return FAdjustExprs->GetTotal(); }

// One adjustment total serves all three getters and shows up under the kind that fits the graphic.
// For a line with a total of 2.5, GetLineAdjust gives 2.5 while the area and point adjustments
// give 0.
double TCaSectionShape::GetAreaAdjust() { return GetDigiterType() == kDtArea ? GetAdjustValue() : 0; }

double TCaSectionShape::GetLineAdjust()
{
    const int type = GetDigiterType();
    return type == kDtLines || type == kDtSegment ? GetAdjustValue() : 0;
}

double TCaSectionShape::GetPointAdjust() { return GetDigiterType() == kDtPoint ? GetAdjustValue() : 0; }

void TCaSectionShape::AddDefaultAdjustExpr(int DigitizerType) { FAdjustExprs->AddAdjust(DigitizerType); }

void TCaSectionShape::RemoveAdjustExpr(std::string_view Code)
{
    const int index = FAdjustExprs->IndexOfCode(Code);
    // An unknown code changes nothing and sends no notice.
    if (index >= 0) {
        FAdjustExprs->Delete(index);
        FAdjustExprs->NotifyChanged(41);
    }
}

void TCaSectionShape::SyncFeatureParams()
{
    TCaBaseComponent* component = GetOwnerPrjComp();
    // Also reached when the section has no component; the features are then simply not taken over.
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    if (!params)
        return;
    std::vector<TCaSimpleParam> features;
    params->CollectFeatureParams(features);
    // A section given its owner again keeps the rows it took the first time.
    for (const TCaSimpleParam& feature : features)
        if (!FParamList->FindParamByCode(feature.Code))
            FParamList->AddFeatureParam(feature.Code, feature.Units, feature.Expr, feature.ParamType);
}

double TCaSectionShape::Factor(std::string_view Code) const
{
    std::string text;
    FParamList->GetParamResultByCode(Code, text);
    double factor = 1;
    // A text that is no number counts as factor 1, so an empty coefficient leaves the quantity as
    // it is. A "0" is a number and gives 0.
    return kvld::TryStrToFloat(text, factor) ? factor : 1;
}

// These three read the parameter rows by their codes; the expressions in FAreaModulus,
// FLineModulus and FPointModulus play no part in the result.
double TCaSectionShape::GetAreaModulusValue() const { return Factor("面积系数"); }
double TCaSectionShape::GetLineModulusValue() const { return Factor("长度系数"); }
double TCaSectionShape::GetPointModulusValue() const { return Factor("点系数"); }

std::string TCaSectionShape::GetLayType() const
{
    std::string text;
    FParamList->GetParamResultByCode("敷设方式", text);
    return text;
}

// Writes the expression of the row, while GetLayType reads its result.
void TCaSectionShape::SetLayType(std::string_view Value) { FParamList->SetParamExprByCode("敷设方式", Value); }

// The name is no field but the result of a parameter row, and SetName writes that row's
// expression. Renaming the row's code here means changing it in both methods.
std::string TCaSectionShape::GetName() const
{
    std::string text;
    FParamList->GetParamResultByCode("构件名称", text);
    return text;
}

void TCaSectionShape::SetName(std::string_view Value) { FParamList->SetParamExprByCode("构件名称", Value); }

// ---- Item life ------------------------------------------------------------------------------

TObject* TCaSectionShape::FindByIDPath(std::string_view Path) { return Path == GetID() ? this : nullptr; }

void TCaSectionShape::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSectionShape*>(Source);
    // The lists are assigned from the other section's lists, so a source of another class or the
    // section itself is ignored.
    if (!other || other == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    // Both sections now name the same drawn shape. The shape's link back is not changed here;
    // LinkRelative does that.
    FDrawShapeIdPath = other->GetDrawShapeIdPath();
    FIsAdded = other->FIsAdded;
    FIsSelected = other->FIsSelected;
    FParamList->Assign(other->FParamList.get());
    FAdjustExprs->Assign(other->FAdjustExprs.get());
}

void TCaSectionShape::SetOwner(TObject* Owner)
{
    // Must come first: GetOwnerPrjComp starts its climb at the new FOwner.
    TCaBaseItemNotify::SetOwner(Owner);
    TCaBaseComponent* component = GetOwnerPrjComp();
    // With a list that is not below a component yet, the name, the features and the first
    // adjustment are left for a later call.
    if (!component)
        return;
    SetName(component->GetName());
    SyncFeatureParams();
    // Only an empty list gets the default, so giving the section an owner again adds no second
    // adjustment and keeps the ones it has.
    if (FAdjustExprs->GetCount() == 0)
        AddDefaultAdjustExpr(component->GetDigitizerType());
}

void TCaSectionShape::BeforeRemove(TObject* Sender)
{
    if (TCaDigitizerShape* shape = GetDrawnShape()) {
        // The shape's link is cleared while the shape is sure to exist; it may be freed by the
        // Remove below and is not used after that.
        shape->SetSectionShapeIdPath({});
        if (auto* list = dynamic_cast<IList*>(shape->GetOwner()))
            list->Remove(shape);
    }
    // The message points to this local record, so a receiver may use it only during the call.
    TCalcInfo info{nullptr, this, cdUpward, {}};
    TMessage message{CM_CHANGE, kSectionRemoved, &info, 0};
    // Sent before the base class does its part of the removal, while the section still knows the
    // owner the notice has to reach.
    Notify(message);
    TCaBaseItemNotify::BeforeRemove(Sender);
}

// ---- Element ---------------------------------------------------------------------------------

int TCaSectionShape::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SShape";
    AppendAttr(head, "IAD", XmlBoolToStr(FIsAdded));
    AppendAttr(head, "ISD", XmlBoolToStr(FIsSelected));
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "DSIDP", FDrawShapeIdPath.view());
    AppendAttr(head, "AreaModulus", FAreaModulus->GetExpr());
    AppendAttr(head, "LineModulus", FLineModulus->GetExpr());
    AppendAttr(head, "PointModulus", FPointModulus->GetExpr());
    WriteText(Stream, head + ">");
    // The opening tag is already written. If a list fails, the closing tag is still added so that
    // the element stays balanced, and the error goes on to the caller.
    try {
        WriteChild(Stream, FParamList.get(), "ParamList");
        WriteChild(Stream, FAdjustExprs.get(), "AdjustExprList");
    } catch (...) {
        WriteText(Stream, "</SShape>");
        throw;
    }
    WriteText(Stream, "</SShape>");
    return 0;
}

void TCaSectionShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    const auto flag = [&](std::string_view Name, bool Fallback) {
        // A missing attribute and an unknown text both give the fallback: IAD="0" is neither form
        // of false and so reads as true, while ISD="1" reads as false.
        if (!Attributes.TryGetValue(Name, text))
            return Fallback;
        if (kvld::SameText(text, "T") || kvld::SameText(text, "TRUE"))
            return true;
        if (kvld::SameText(text, "F") || kvld::SameText(text, "FALSE"))
            return false;
        return Fallback;
    };
    FIsAdded = flag("IAD", true);
    FIsSelected = flag("ISD", false);
    // A bad ID fails the read; a missing one keeps the ID the section has.
    if (Attributes.TryGetValue("ID", text)) {
        // The round trip through a number stores the ID in plain form, so "007" becomes "7". The
        // registration comes after it because the ID is part of the path.
        SetID(kvld::IntToStr(kvld::StrToInt(text)));
        RegisterIDPath();
    }
    // A missing attribute clears the link, and the coefficients below go back to "1", so nothing
    // from before the read survives in them.
    SetDrawShapeIdPath(Attributes.GetValueOr("DSIDP", ""));
    FAreaModulus->SetExpr(Attributes.GetValueOr("AreaModulus", "1"));
    FLineModulus->SetExpr(Attributes.GetValueOr("LineModulus", "1"));
    FPointModulus->SetExpr(Attributes.GetValueOr("PointModulus", "1"));
}

void TCaSectionShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "ParamList")) {
        // The list holds its default rows from the constructor on; they must go, or the stored
        // rows would be added to them.
        FParamList->Clear();
        // The empty name marks the call as being for the list's own element. Child then sends the
        // nested elements to the list, and anything returned in none is dropped.
        FParamList->StartElement({}, Attributes, none);
        Child = FParamList.get();
    } else if (kvld::SameText(Name, "AdjustExprList")) {
        FAdjustExprs->Clear();
        FAdjustExprs->StartElement({}, Attributes, none);
        Child = FAdjustExprs.get();
    }
}

int TCaSectionShape::EndElement(std::string_view Name, int& Action)
{
    // Only the section's own end tag takes it off the reader's stack; the end of any other element
    // changes nothing.
    if (kvld::SameText(Name, "SShape"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Expression context and calculation ----------------------------------------------------

bool TCaSectionShape::GetVarValue(std::string_view, double&, std::string&) { return false; }

bool TCaSectionShape::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSectionShape::GetNamespaceObject(std::string_view Name)
{
    // The section has no names of its own and asks its owner. A missing owner, or one without
    // ICaScript, gives nullptr.
    auto* owner = dynamic_cast<ICaScript*>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

int TCaSectionShape::Calculate()
{
    // Further calls do nothing until a change message clears the flag in DispatchMessage.
    if (FCalculated)
        return 0;
    FParamList->CalculateAll();
    FAdjustExprs->CalculatePending();
    // Set only after both lists are done, so a calculation that ends in an exception is tried
    // again on the next call.
    FCalculated = true;
    return 0;
}

bool TCaSectionShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // Cleared for every change, whichever way it travels, and before it is passed on, so that a
    // receiver asking for values finds the section due for calculation.
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    if (!info || info->Direction == cdUpward) {
        // Going up, the drawn shape only names the sender: it is looked up
        // only when the sender could be it. A section being removed sends
        // such a notice after its shape left the sheet, and a look-up by a
        // path that no longer resolves walks the whole sheet.
        const bool fromShape =
            info && kvld::FastCast<TCaDigitizerShape>(info->Sender) && info->Sender == GetDrawnShape();
        // The owner sees the drawn shape as sender if the notice came from it, otherwise this
        // section. A message without a record also goes up, with no source.
        ForwardChangeNotify(FOwner, fromShape ? info->Sender : this, cdUpward, info ? info->Source : nullptr, kind);
        return true;
    }
    TCaDigitizerShape* shape = GetDrawnShape();
    // A notice coming down reaches the parameters first, then the adjustments and last the drawn
    // shape; it is not sent back up from here.
    SendChangeNotify(FParamList.get(), cdDownward, kind);
    SendChangeNotify(FAdjustExprs.get(), cdDownward, kind);
    if (shape)
        SendChangeNotify(shape, cdDownward, kind);
    return true;
}
