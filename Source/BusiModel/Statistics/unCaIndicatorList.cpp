#include "BusiModel/Statistics/unCaIndicatorList.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace {

enum class TVisit : std::uint8_t { None, InProgress, Done };

} // namespace

KVLD_DEFINE_CLASS(TCaIndicatorList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaIndicatorList>, {})

TCaIndicatorItem* TCaIndicatorList::GetIndicator(int Index) const
{
    return dynamic_cast<TCaIndicatorItem*>(GetItem(Index));
}

TCaIndicatorItem* TCaIndicatorList::FindByCode(std::string_view Code) const
{
    const int index = IndexOfCode(Code);
    return index >= 0 ? GetIndicator(index) : nullptr;
}

int TCaIndicatorList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaIndicatorItem* item = GetIndicator(i); item && kvld::SameText(item->GetCode(), Code))
            return i;
    return -1;
}

int TCaIndicatorList::CalculateAll()
{
    std::vector<TVisit> state(static_cast<std::size_t>(GetCount()), TVisit::None);
    std::vector<int> order;
    order.reserve(state.size());
    // Depth first by the fields of the formulas; the chain of indicators in
    // progress is an explicit stack, so long chains cannot exhaust the call stack.
    struct TFrame {
        int Index;
        std::vector<std::string> Fields;
        std::size_t Next = 0;
    };
    for (int start = 0; start < GetCount(); ++start) {
        if (state[static_cast<std::size_t>(start)] != TVisit::None || !GetIndicator(start))
            continue;
        std::vector<TFrame> stack;
        auto enter = [&](int Index) {
            state[static_cast<std::size_t>(Index)] = TVisit::InProgress;
            TFrame frame{Index, {}};
            ExtractBracketFields(GetIndicator(Index)->GetParamExpr(), frame.Fields);
            stack.push_back(std::move(frame));
        };
        enter(start);
        while (!stack.empty()) {
            TFrame& frame = stack.back();
            if (frame.Next == frame.Fields.size()) {
                state[static_cast<std::size_t>(frame.Index)] = TVisit::Done;
                order.push_back(frame.Index);
                stack.pop_back();
                continue;
            }
            const int next = IndexOfCode(frame.Fields[frame.Next++]);
            if (next < 0 || !GetIndicator(next))
                continue;
            if (state[static_cast<std::size_t>(next)] == TVisit::InProgress)
                throw kvld::Exception("表达式递归引用错误：" + GetIndicator(next)->GetParamExpr());
            if (state[static_cast<std::size_t>(next)] == TVisit::None)
                enter(next);
        }
    }
    int result = 0;
    for (const int index : order) {
        try {
            if (const int code = GetIndicator(index)->Calculate(); code != 0)
                result = code;
        } catch (const std::exception&) {
            // One indicator's failure leaves the others to be calculated.
        }
    }
    return result;
}

bool TCaIndicatorList::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    const TCaIndicatorItem* item = FindByCode(Name);
    if (!item)
        return false;
    Value = item->GetParamValue();
    return true;
}

bool TCaIndicatorList::GetRuleText(std::string_view Name, std::string& Text)
{
    const TCaIndicatorItem* item = FindByCode(Name);
    if (!item)
        return false;
    Text = item->GetParamResult();
    return true;
}

ICaScript* TCaIndicatorList::GetNamespaceObject(std::string_view Name)
{
    if (ICaScript* owner = Supports<ICaScript>(GetOwner()))
        if (ICaScript* scope = owner->GetNamespaceObject(Name))
            return scope;
    // The project's figures are kept in the program's one parameter list, so
    // "项目指标" resolves whatever the owner answers.
    return kvld::DefaultIndicatorParamList().GetNamespaceObject(Name);
}

void TCaIndicatorList::Assign(TObject* Source)
{
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    auto* source = dynamic_cast<TCaIndicatorList*>(Source);
    if (!source)
        return;
    FBuildingArea = source->FBuildingArea;
    kvld::CopyEntries(*this, this, *source, [] { return kvld::NewObject<TCaIndicatorItem>(); });
}

bool TCaIndicatorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaIndicatorList*>(Other);
    if (!other || !TCaDefaultBaseItemList::Equals(Other) || other->FBuildingArea != FBuildingArea ||
        other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!GetIndicator(i) || !GetIndicator(i)->Equals(other->GetIndicator(i)))
            return false;
    return true;
}

int TCaIndicatorList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<INDICATORLIST";
    AppendAttr(text, "BUA", XmlFloatToStr(FBuildingArea));
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "II");
    WriteText(Stream, "</INDICATORLIST>");
    return 0;
}

void TCaIndicatorList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    Clear();
    FBuildingArea = XmlStrToFloat(Attributes.GetValueOr("BUA", "100"));
}

void TCaIndicatorList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                   TObject*& Child)
{
    // Read from its own file the list meets its element as the document's root.
    if (kvld::SameText(Name, GetElementName()))
        ReadAttributes(Attributes);
    else if (kvld::SameText(Name, "II"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaIndicatorItem>(); }, &Code);
}
