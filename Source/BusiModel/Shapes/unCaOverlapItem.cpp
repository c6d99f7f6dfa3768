/*
 * Copies, writes and reads one overlap finding as six independent texts. SaveToStream puts them
 * into the attributes of a childless element and ReadAttributes takes them back by the same short
 * codes, so a code changed in one has to change in the other. The property table offers the same
 * texts by name through the getters.
 */
#include "BusiModel/Shapes/unCaOverlapItem.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldProps.h"

#include <utility>

namespace {

// What the overlap check list shows of a finding.
const kvld::TPropInfo kOverlapProps[] = {
    kvld::Prop<&TCaOverlapItem::GetProbDesc>("ProbDesc"),
    kvld::Prop<&TCaOverlapItem::GetBluePrintName>("BluePrintName"),
    kvld::Prop<&TCaOverlapItem::GetFloorName>("FloorName"),
    kvld::Prop<&TCaOverlapItem::GetConvLocate>("ConvLocate"),
    kvld::Prop<&TCaOverlapItem::GetAIDPath>("AIDPath"),
    kvld::Prop<&TCaOverlapItem::GetBIDPath>("BIDPath"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaOverlapItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaOverlapItem>, kOverlapProps)

void TCaOverlapItem::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaOverlapItem*>(Source);
    // A source of another class leaves the six texts untouched, and copying from itself stops
    // before a view of a text is assigned to that same text.
    if (!other || other == this)
        return;
    FProbDesc = other->FProbDesc.view();
    FConvLocate = other->FConvLocate.view();
    FAIDPath = other->FAIDPath.view();
    FBIDPath = other->FBIDPath.view();
    FBluePrintName = other->FBluePrintName.view();
    FFloorName = other->FFloorName.view();
}

int TCaOverlapItem::SaveToStream(kvld::TStream* Stream)
{
    // Fetched once, so that start and end tag agree even when the element name is not the default.
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "PD", FProbDesc.view());
    AppendAttr(text, "AID", FAIDPath.view());
    AppendAttr(text, "BID", FBIDPath.view());
    AppendAttr(text, "CL", FConvLocate.view());
    AppendAttr(text, "BPN", FBluePrintName.view());
    AppendAttr(text, "FN", FFloorName.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaOverlapItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    const std::pair<std::string_view, kvld::PageString*> fields[] = {
        {"PD", &FProbDesc}, {"AID", &FAIDPath},        {"BID", &FBIDPath},
        {"CL", &FConvLocate}, {"BPN", &FBluePrintName}, {"FN", &FFloorName},
    };
    for (const auto& [code, text] : fields) {
        // Declared inside the loop, so no value carries over from the previous code; a missing
        // attribute clears its field, and an item read a second time keeps no stale text.
        std::string value;
        *text = Attributes.TryGetValue(code, value) ? std::string_view(value) : std::string_view();
    }
}
