/*
 * Keeps section shapes in span order and evaluates, copies, saves and reloads them as one list.
 * The calculated flag steers the work: Calculate does nothing while it is set, a change message
 * clears it, and it is stored with the list. Copying and loading both let the shape factory make
 * each shape from its class name, then give it this list as owner before it takes its values.
 * Names that a script asks for are left to the list's owner.
 */
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaSpanParameterizeShapeList, TCaBaseItemList, kvld::NewModelObject<TCaSpanParameterizeShapeList>,
                  {})

TCaBaseParameterizeShape* TCaSpanParameterizeShapeList::GetShape(int Index) const
{
    return dynamic_cast<TCaBaseParameterizeShape*>(GetItem(Index));
}

// Shapes that are already calculated are skipped, so after a change only those that lost their own
// flag are evaluated again. The result is 0 in both cases.
int TCaSpanParameterizeShapeList::Calculate()
{
    if (FIsCalculated)
        return 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseParameterizeShape* shape = GetShape(i); shape && !shape->GetCalculated())
            shape->Calculate();
    FIsCalculated = true;
    return 0;
}

bool TCaSpanParameterizeShapeList::GetVarValue(std::string_view, double&, std::string&) { return false; }

bool TCaSpanParameterizeShapeList::GetRuleText(std::string_view, std::string&) { return false; }

// The name does not matter: the answer is the owner, or nullptr when the owner is no script.
ICaScript* TCaSpanParameterizeShapeList::GetNamespaceObject(std::string_view)
{
    return dynamic_cast<ICaScript*>(GetOwner());
}

void TCaSpanParameterizeShapeList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSpanParameterizeShapeList*>(Source);
    if (!other || other == this)
        return;
    TCaBaseItemList::Assign(Source);
    // The list's own shapes go before the copies are added, so the result holds only shapes made
    // here.
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        TCaBaseParameterizeShape* from = other->GetShape(i);
        if (!from)
            continue;
        // A class name the factory does not know yields no shape, and that entry is skipped.
        auto made = GetParameterizeShapeFactory().CreateShape(from->ClassName());
        if (!made)
            continue;
        TCaBaseParameterizeShape* shape = made.release();
        shape->SetOwner(this);
        Add(shape);
        shape->Assign(from);
    }
}

void TCaSpanParameterizeShapeList::AssignShapeValues(TObject* Source)
{
    auto* other = dynamic_cast<TCaSpanParameterizeShapeList*>(Source);
    if (!other || other == this || other->GetCount() == 0)
        return;
    TCaBaseItemList::Assign(Source);
    // With 3 shapes here and 5 in the source, indexes 0 to 2 take values and the source's last two
    // are ignored.
    const int count = std::min(GetCount(), other->GetCount());
    for (int i = 0; i < count; ++i)
        if (TCaBaseParameterizeShape* shape = GetShape(i))
            shape->Assign(other->GetShape(i));
}

bool TCaSpanParameterizeShapeList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemList::DispatchMessage(Message);
    // Cleared before the message travels on, so a receiver that asks the list already finds it
    // uncalculated.
    FIsCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* source = info ? info->Source : nullptr;
    // A message without calculation info counts as an upward change with no source.
    const std::uint8_t direction = info ? info->Direction : std::uint8_t{cdUpward};
    if (direction == cdUpward) {
        // An owner that is already uncalculated has heard of a change before.
        TObject* owner = GetOwner();
        // The owner must offer both notification and calculation; otherwise the change stops at
        // this list.
        auto* calculate = dynamic_cast<ICaCalculate*>(owner);
        if (dynamic_cast<ICaNotify*>(owner) && calculate && calculate->GetIsCalculated())
            ForwardChangeNotify(owner, this, cdUpward, source, kind);
    } else if (direction == cdDownward) {
        // A shape may leave the list while it handles the change.
        const std::vector<TObject*> items(FItems.begin(), FItems.end());
        // Membership is tested again right before each call, since handling by an earlier shape
        // may have removed this one.
        for (TObject* item : items)
            if (IndexOf(item) >= 0)
                ForwardChangeNotify(item, this, cdDownward, source, kind);
    }
    return true;
}

int TCaSpanParameterizeShapeList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SpnPSLst";
    AppendAttr(head, "CA", XmlBoolToStr(FIsCalculated));
    WriteText(Stream, head + ">");
    // Loading appends shapes in the order they are read, so writing them in list order keeps each
    // one at its span's index.
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "PS");
    WriteText(Stream, "</SpnPSLst>");
    return 0;
}

void TCaSpanParameterizeShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FIsCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
}

void TCaSpanParameterizeShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                               TObject*& Child)
{
    // The list's own element, when the reading starts with it.
    if (kvld::SameText(Name, GetElementName())) {
        // The element is the list itself, so only its attributes are taken and Child stays as it
        // was passed in.
        ReadAttributes(Attributes);
        return;
    }
    if (!kvld::SameText(Name, "PS"))
        return;
    // PSTP holds the class name and must be read first, as the shape that takes the other
    // attributes does not exist until then.
    auto made = GetParameterizeShapeFactory().CreateShape(Attributes.GetValueFromName("PSTP"));
    if (!made)
        return;
    TCaBaseParameterizeShape* shape = made.release();
    shape->SetOwner(this);
    shape->ReadAttributes(Attributes);
    Add(shape);
    // Handing the shape back lets the reader go on with the elements inside it.
    Child = shape;
}

// The code is looked up in upper case, so "b" asks for "B"; the unit is dropped. A null shape or
// unknown code gives 0, which GetLineWidth of a span takes as no width, falling back to the stored
// one.
double kvld::GetShapeSizeValue(TCaBaseParameterizeShape* Shape, std::string_view Code)
{
    auto* script = dynamic_cast<ICaScript*>(Shape);
    double value = 0;
    std::string unit;
    return script && script->GetVarValue(kvld::UpperCase(Code), value, unit) ? value : 0.0;
}
