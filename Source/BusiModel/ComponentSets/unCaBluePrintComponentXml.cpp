// The element of a sheet component in the sheet component list's file.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// The closing tag goes out however the writing of the content ends.
class TClosingTag {
public:
    // Item and Stream are kept by reference and raw pointer, so both must outlive the guard. Tag
    // is taken by value and stays valid on its own.
    TClosingTag(TCaPersistentBaseItem& Item, kvld::TStream* Stream, std::string Tag,
                void (*Write)(TCaPersistentBaseItem&, kvld::TStream*, std::string_view))
        : FItem(Item), FStream(Stream), FTag(std::move(Tag)), FWrite(Write)
    {
    }
    ~TClosingTag() { FWrite(FItem, FStream, "</" + FTag + ">"); }
    // A copy would run the destructor a second time and write the closing tag twice.
    TClosingTag(const TClosingTag&) = delete;
    TClosingTag& operator=(const TClosingTag&) = delete;

private:
    TCaPersistentBaseItem& FItem;
    kvld::TStream* FStream;
    std::string FTag;
    void (*FWrite)(TCaPersistentBaseItem&, kvld::TStream*, std::string_view);
};

// Saving is a read of the model: a list not made yet is written as an empty
// one instead of being made.
template <class TList>
void WriteList(TCaPersistentBaseItem& Owner, kvld::TStream* Stream, TList* List, std::string_view Tag)
{
    // Callers pass the field itself, such as FParams.get(), and not the accessor used for reading,
    // so asking for the list cannot create it.
    if (List) {
        Owner.WriteChild(Stream, List, Tag);
        return;
    }
    // The blank serves this one write and is never stored in the owner, so the field is still null
    // after the save.
    const auto blank = kvld::MakeUnrecorded<TList>();
    Owner.WriteChild(Stream, blank.get(), Tag);
}

} // namespace

// Returns -1 with nothing written when the element has no name, otherwise 0. The opening tag is
// put together in one string and written whole, then the content follows in a fixed order.
int TCaBluePrintComponent::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = GetElementName();
    if (tag.empty())
        return -1;
    // The template may be missing. CS, CC and CSC are then written as empty texts. ReadAttributes
    // does not take these three back, since they belong to the template and not to this component.
    TCaTemplateComponent* source = GetTemplate();
    std::string head = "<" + tag;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "NM", FName.view());
    AppendAttr(head, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(head, "CCD", GetCompCode());
    AppendAttr(head, "SPC", GetSpecialCode());
    AppendAttr(head, "CS", source ? source->GetCompSpec() : std::string());
    AppendAttr(head, "SEL", XmlBoolToStr(GetSelected()));
    AppendAttr(head, "CC", source ? source->GetCompCategory() : std::string());
    AppendAttr(head, "CSC", source ? source->GetCompSubClass() : std::string());
    AppendAttr(head, "VS", XmlBoolToStr(FVisible));
    // Lists travel as one comma text per attribute. ReadAttributes splits BPLST, HSC and RClist
    // again with SplitCommaText, so both sides must keep the same pair of functions.
    AppendAttr(head, "BPLST", kvld::JoinCommaText(GetBluePrintIDPathList()));
    AppendAttr(head, "CSID", FComponentSetIDPath.view());
    AppendAttr(head, "TGUID", GetTemplateGUID());
    AppendAttr(head, "TCID", FTemplateIDPath.view());
    AppendAttr(head, "CDir", kvld::IntToStr(GetCompDirect()));
    AppendAttr(head, "FSC", XmlBoolToStr(GetFromSysComp()));
    AppendAttr(head, "PRST", XmlBoolToStr(GetIsParasitic()));
    AppendAttr(head, "HSC", kvld::JoinCommaText(GetHostSubClassTexts()));
    // The qualified call takes the base class's own location even if a derived class overrides the
    // getter. ReadAttributes stores it through the equally qualified setter, so the value makes
    // the round trip unchanged.
    AppendAttr(head, "LC", TCaBaseComponent::GetLocation());
    AppendAttr(head, "LM", XmlBoolToStr(FLocationModified));
    AppendAttr(head, "PID", kvld::IntToStr(FPolygonID));
    AppendAttr(head, "MPS", XmlBoolToStr(FIsMultiPolygonSub));
    AppendAttr(head, "MPM", XmlBoolToStr(FIsMultiPolygonMaster));
    AppendAttr(head, "ISPComp", XmlBoolToStr(FISPComp));
    AppendAttr(head, "ICSP", XmlBoolToStr(FICSP));
    AppendAttr(head, "IURE", XmlBoolToStr(FIURE));
    AppendAttr(head, "ISOS", XmlBoolToStr(FISOS));
    AppendAttr(head, "ICD", XmlBoolToStr(FICD));
    AppendAttr(head, "RClist", kvld::JoinCommaText(GetRelatedCompList()));
    AppendAttr(head, "LctOnAx", GetLocationOnAxis());
    head += '>';
    WriteText(Stream, head);
    {
        // The guard is made only after the opening tag has gone out, so a failure while writing
        // the head leaves no stray closing tag. The inner braces end its life before the return,
        // after the last Item.
        TClosingTag closing(*this, Stream, tag, [](TCaPersistentBaseItem& Item, kvld::TStream* To, std::string_view Text) {
            Item.WriteText(To, Text);
        });
        WriteList(*this, Stream, FParams.get(), "CPLIST");
        // Without a shape no PS element is written at all, unlike the lists, which leave an empty
        // element behind.
        if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
            WriteChild(Stream, shape, "PS");
        WriteList(*this, Stream, FSectionShapes.get(), "SSLIST");
        WriteList(*this, Stream, FQDRules.get(), "CaCompQDRule");
        WriteList(*this, Stream, FDERules.get(), "CaCompDERule");
        WriteChild(Stream, &FSteelShapeManager, {});
        // A list not made yet is an empty one.
        if (FSpanShapes)
            WriteChild(Stream, FSpanShapes.get(), {});
        else
            WriteText(Stream, "<SpnPSLst CA=\"F\"></SpnPSLst>");
        // Floor components are stored as references: each Item holds only the ID path, never the
        // component's content.
        std::string items;
        // The cast passes over empty entries and objects that are not a TCaBaseItem, so the file
        // can hold fewer items than the list counts.
        for (int i = 0; i < FFloorComponents.Count(); ++i)
            if (auto* component = dynamic_cast<TCaBaseItem*>(FFloorComponents.Get(i))) {
                items += "<Item";
                AppendAttr(items, "IDPATH", component->GetIDPath());
                items += "/>";
            }
        // Paths read from a file and still waiting to be resolved are written as well. Two linked
        // components and one pending path give three Items, so saving early does not lose the
        // third.
        for (const auto& path : FPendingFloorPaths) {
            items += "<Item";
            AppendAttr(items, "IDPATH", path.view());
            items += "/>";
        }
        WriteText(Stream, items);
    }
    return 0;
}

// An empty name stands for the object's own element. CreateChild starts nested objects with the
// same empty name, so a COMP root and a handed-over element take one path through the base class.
int TCaBluePrintComponent::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Its own element as the root of a file is read as the hand-over is.
    if (kvld::SameText(Name, "COMP"))
        Name = {};
    return TCaBasePrjComp::StartElement(Name, Attributes, Child);
}

void TCaBluePrintComponent::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID is set before the path is registered, so the registration sees the ID from the file
    // and not an earlier one.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    FName = Attributes.GetValueFromName("NM");
    SetIsCalculated(XmlStrToBool(Attributes.GetValueFromName("CA")));
    SetCode(Attributes.GetValueFromName("CD"));
    SetCompCode(Attributes.GetValueFromName("CCD"));
    SetSelected(XmlStrToBool(Attributes.GetValueFromName("SEL")));
    FComponentSetIDPath = Attributes.GetValueOr("CSID", "");
    kvld::FillPageTexts(FBluePrintIDPaths, kvld::SplitCommaText(Attributes.GetValueOr("BPLST", "")));
    // Visibility is the flag that defaults to true: a file without VS gives a visible component,
    // while the other optional flags fall back to "F".
    FVisible = XmlStrToBool(Attributes.GetValueOr("VS", "T"));
    // TGUID, CDir and HSC are applied only when present. If one is absent its setter is not called
    // and the value held so far stays.
    if (std::string guid; Attributes.TryGetValue("TGUID", guid))
        SetTemplateGUID(guid);
    // Only the number of cdVertical gives a vertical component. Any other number is taken as
    // horizontal, so no undefined direction reaches the setter.
    if (std::string direction; Attributes.TryGetValue("CDir", direction))
        SetCompDirect(kvld::StrToIntDef(direction, 0) == cdVertical ? cdVertical : cdHorizontal);
    SetFromSysComp(XmlStrToBool(Attributes.GetValueOr("FSC", "F")));
    FTemplateIDPath = Attributes.GetValueOr("TCID", "");
    // These pointers were found through the previous paths. They are dropped once the new TCID and
    // CSID are in, or the component would go on using the old template and set.
    FTemplate = nullptr;
    FFoundTemplate = nullptr;
    FComponentSet = nullptr;
    FFoundComponentSet = nullptr;
    SetIsParasitic(XmlStrToBool(Attributes.GetValueOr("PRST", "F")));
    if (std::string hosts; Attributes.TryGetValue("HSC", hosts))
        SetHostSubClassTexts(kvld::SplitCommaText(hosts));
    TCaBaseComponent::SetLocation(Attributes.GetValueOr("LC", ""));
    FLocationModified = XmlStrToBool(Attributes.GetValueOr("LM", "F"));
    FPolygonID = kvld::StrToIntDef(Attributes.GetValueOr("PID", "0"), 0);
    FISPComp = XmlStrToBool(Attributes.GetValueOr("ISPComp", "F"));
    FICSP = XmlStrToBool(Attributes.GetValueOr("ICSP", "F"));
    FIURE = XmlStrToBool(Attributes.GetValueOr("IURE", "F"));
    FISOS = XmlStrToBool(Attributes.GetValueOr("ISOS", "F"));
    FSO = static_cast<std::uint8_t>(kvld::StrToIntDef(Attributes.GetValueOr("SO", "3"), 3));
    FIsMultiPolygonSub = XmlStrToBool(Attributes.GetValueOr("MPS", "F"));
    FIsMultiPolygonMaster = XmlStrToBool(Attributes.GetValueOr("MPM", "F"));
    FBBB = XmlStrToBool(Attributes.GetValueOr("BBB", "F"));
    SetSpecialCode(Attributes.GetValueOr("SPC", ""));
    FGID = kvld::StrToIntDef(Attributes.GetValueOr("GID", "0"), 0);
    FICD = XmlStrToBool(Attributes.GetValueOr("ICD", "F"));
    kvld::FillPageTexts(FRelatedComps, kvld::SplitCommaText(Attributes.GetValueOr("RClist", "")));
    SetLocationOnAxis(Attributes.GetValueOr("LctOnAx", ""));
}

// Child receives the object that takes the nested elements. A name not listed here leaves it
// untouched.
void TCaBluePrintComponent::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    // A throwaway target for the nested StartElement calls, so that they cannot overwrite the
    // Child handed to the caller.
    TObject* none = nullptr;
    // The List argument is evaluated before Clear runs. The accessor in each call has therefore
    // returned its list by the time the lambda reaches through the matching field. Clearing first
    // means a repeated element replaces the entries instead of adding to them.
    const auto readList = [&](TCaPersistentBaseItem* List, auto Clear) {
        kvld::TUndoSuspendScope suspended;
        Clear();
        List->StartElement({}, Attributes, none);
        Child = List;
    };
    if (kvld::SameText(Name, "PS")) {
        // A shape class the factory does not know is skipped with its element.
        auto shape = kvld::CreateParameterizeShape(Attributes.GetValueOr("PSTP", ""));
        if (!shape)
            return;
        // The raw pointer is taken before the move, which leaves the smart pointer empty. The
        // component owns the shape from then on.
        TCaBaseParameterizeShape* made = shape.get();
        // Read as stored: nothing is pushed or drawn while the file loads.
        TCaBasePrjComp::SetParameterizeShape(std::move(shape));
        made->StartElement({}, Attributes, none);
        Child = made;
    } else if (kvld::SameText(Name, "SSLIST")) {
        readList(Sections(), [&] { FSectionShapes->Clear(); });
    } else if (kvld::SameText(Name, "CPLIST")) {
        readList(Params(), [&] { FParams->Clear(); });
    } else if (kvld::SameText(Name, "CaCompQDRule")) {
        readList(GetCaCompQDRule(), [&] { FQDRules->Clear(); });
    } else if (kvld::SameText(Name, "CaCompDERule")) {
        readList(GetCaCompDERule(), [&] { FDERules->Clear(); });
    } else if (kvld::SameText(Name, "SpnPSLst")) {
        readList(GetSpanShapeList(), [&] { FSpanShapes->Clear(); });
    } else if (kvld::SameText(Name, "SSM")) {
        // The manager is a member held by value, so there is nothing to create and it is always
        // ready to read into.
        FSteelShapeManager.StartElement({}, Attributes, none);
        Child = &FSteelShapeManager;
    } else if (kvld::SameText(Name, "SUBCOMP")) {
        auto* sub = kvld::NewObject<TCaBluePrintComponent>();
        sub->SetXmlTag("SUBCOMP");
        // Owner and place in the child list come before the attributes, because reading the
        // attributes registers the ID path of the new component.
        sub->SetOwner(this);
        AppendChildWithoutHooks(sub);
        sub->StartElement({}, Attributes, none);
        Child = sub;
    } else if (kvld::SameText(Name, "Item")) {
        // Only the path is kept here. The component it names is looked up when the element closes.
        FPendingFloorPaths.emplace_back(Attributes.GetValueOr("IDPATH", ""));
    }
}

int TCaBluePrintComponent::EndElement(std::string_view Name, int& Action)
{
    // Each of the three names can be the tag of such a component. Other closing tags leave Action
    // as it was and let the reading go on.
    if (kvld::SameText(Name, "COMP") || kvld::SameText(Name, "SUBCOMP") || kvld::SameText(Name, "CombinBPComp")) {
        // The Item elements lie inside this element, so its closing tag is the first point where
        // all paths are collected.
        ResolveFloorPaths();
        Action = saxActionPop;
    }
    return saxContinue;
}
