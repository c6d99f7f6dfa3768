/*
 * Ties a span on a drawing sheet to a component and gives it its line width and XML form. The tie
 * is only an ID: the component is looked up through the owner chain on request, and the width
 * comes from it while it can be found. Saving writes the three points twice, as attributes and as
 * child elements; reading takes the attributes first, then lets the child elements fill the same
 * point objects. A change of owner leaves the span's ID alone, while a copy takes over the ID of
 * its source.
 */
#include "BusiModel/Components/unCaBluePrintCompSpan.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaBluePrintCompSpan, TCaCompSpan, kvld::NewModelObject<TCaBluePrintCompSpan>, {})

namespace {

// A coordinate that cannot be read counts as unreadable, not as 0.
bool TryFloatAttr(const TCaSAXAttributes& Attributes, std::string_view Name, double& Value)
{
    // A missing attribute and a text that is no number both give false, so callers need only one
    // test.
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToFloat(text, Value);
}

double FloatAttrOr(const TCaSAXAttributes& Attributes, std::string_view Name, double Default)
{
    double value = 0;
    return TryFloatAttr(Attributes, Name, value) ? value : Default;
}

} // namespace

void TCaBluePrintCompSpan::SetOwner(TObject* Owner)
{
    // Taken before the base call and put back after it, so the span comes out with the ID it had,
    // whatever that call does to it.
    const std::uint32_t id = GetIDValue();
    TCaCompSpan::SetOwner(Owner);
    SetIDValue(id);
}

void TCaBluePrintCompSpan::Assign(TObject* Source)
{
    TCaCompSpan::Assign(Source);
    // A source of another class, or nil, leaves the ID as the base copy left it.
    if (auto* other = dynamic_cast<TCaBluePrintCompSpan*>(Source); other && other != this)
        SetIDValue(other->GetIDValue());
}

TObject* TCaBluePrintCompSpan::GetComponent()
{
    // Looked up on each request, never kept: the component may be freed
    // while the span stays.
    auto* shape = kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner());
    auto* component = shape ? dynamic_cast<TCaBaseComponent*>(shape->GetComponent()) : nullptr;
    if (!component)
        return nullptr;
    // The component itself is tried before its children, and the search goes one level down only:
    // a grandchild with this ID is not found.
    if (component->GetID() == FCompID.view())
        return component;
    for (int i = 0; i < component->GetChildCount(); ++i)
        if (component->GetChild(i)->GetID() == FCompID.view())
            return component->GetChild(i);
    return nullptr;
}

double TCaBluePrintCompSpan::GetLineWidth()
{
    // The component's current width wins. The stored FLineWidth serves when the lookup finds
    // nothing or an object without ICaComponent.
    auto* component = AsIntf<ICaComponent>(GetComponent());
    return component ? component->GetLineWidth() : FLineWidth;
}

int TCaBluePrintCompSpan::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Span";
    AppendAttr(text, "ID", std::to_string(GetIDValue()));
    AppendAttr(text, "SX", XmlFloatToStr(FStartPoint->GetX()));
    AppendAttr(text, "SY", XmlFloatToStr(FStartPoint->GetY()));
    AppendAttr(text, "EX", XmlFloatToStr(FEndPoint->GetX()));
    AppendAttr(text, "EY", XmlFloatToStr(FEndPoint->GetY()));
    AppendAttr(text, "AX", XmlFloatToStr(FArcPoint->GetX()));
    AppendAttr(text, "AY", XmlFloatToStr(FArcPoint->GetY()));
    AppendAttr(text, "CompID", FCompID.view());
    // The stored width is written, not the result of GetLineWidth, so the file does not depend on
    // whether the component can be found now.
    AppendAttr(text, "LineW", XmlFloatToStr(FLineWidth));
    AppendAttr(text, "IArc", XmlBoolToStr(FIsArc != 0));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FStartPoint.get(), "SP");
    WriteChild(Stream, FArcPoint.get(), "AP");
    WriteChild(Stream, FEndPoint.get(), "EP");
    WriteText(Stream, "</Span>");
    return 0;
}

void TCaBluePrintCompSpan::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FStartPoint->SetXY(FloatAttrOr(Attributes, "SX", 0), FloatAttrOr(Attributes, "SY", 0));
    FEndPoint->SetXY(FloatAttrOr(Attributes, "EX", 0), FloatAttrOr(Attributes, "EY", 0));
    double ax = 0;
    double ay = 0;
    // Both coordinates must be readable, or neither is used. With SX=2, SY=3, AX=5 and no AY the
    // arc point becomes (2, 3), not (5, 0). The start point must therefore be set before this.
    if (TryFloatAttr(Attributes, "AX", ax) && TryFloatAttr(Attributes, "AY", ay))
        FArcPoint->SetXY(ax, ay);
    else
        FArcPoint->SetXY(FStartPoint->GetX(), FStartPoint->GetY());
    FCompID = Attributes.GetValueOr("CompID", "");
    FLineWidth = FloatAttrOr(Attributes, "LineW", 0);
    FIsArc = XmlStrToBool(Attributes.GetValueOr("IArc", "F")) ? 1 : 0;
    // Without the attribute the span keeps its present ID; a text that is no integer sets it to 0.
    if (std::string id; Attributes.TryGetValue("ID", id))
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToIntDef(id, 0)));
    // Comes after the points and the arc flag are set, so that it works on the geometry just read.
    UpdateLength();
}

void TCaBluePrintCompSpan::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                       TObject*& Child)
{
    // The points belong to the span and exist already, so no object is created: Child receives the
    // span's own point. An unknown name leaves Child untouched.
    TCaSpanPoint* point = kvld::SameText(Name, "SP")   ? FStartPoint.get()
                          : kvld::SameText(Name, "AP") ? FArcPoint.get()
                          : kvld::SameText(Name, "EP") ? FEndPoint.get()
                                                       : nullptr;
    if (!point)
        return;
    point->SetXmlTag(Name);
    point->ReadAttributes(Attributes);
    Child = point;
}

