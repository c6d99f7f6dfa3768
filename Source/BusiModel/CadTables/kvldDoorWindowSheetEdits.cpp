/*
 * Decides about schedule cells and carries the decisions out on the definition or list passed in,
 * with no state of its own. A typed value takes two steps: a Check function accepts or refuses it
 * and writes only Message, then a Take function stores it without checking again, so callers must
 * check first. Each Take function writes its value before the calculation at its end, so that the
 * calculation works on the new value. Adding a definition hands the finished object to the list,
 * and the arrow functions work on caption text alone.
 */
#include "BusiModel/CadTables/kvldDoorWindowSheetEdits.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr double kMaxLength = 2147483647.0;
constexpr std::string_view kDown = "▼";
constexpr std::string_view kUp = "▲";

void CalcUnlessCalculated(TCaComponentSet& Definition)
{
    if (!Definition.GetIsCalculated())
        Definition.CalcIfNeeded();
}

// "说明" of a placed component, when it has the parameter.
void SetExplanation(TCaComponent& Placed, std::string_view Notes)
{
    // A component without a parameter list or without this parameter is left as it is; nothing is
    // added to it.
    if (TCaCompParamList* params = Placed.GetParamList(); params && params->FindParamByCode("说明"))
        params->SetParamExprByCode("说明", Notes);
}

} // namespace

bool kvld::DoorWindowCellEditable(TCaComponentSet* Definition, std::string_view FieldName)
{
    if (!Definition || FieldName == "CompSubClass" || FieldName == "Number" || FieldName == "Index")
        return false;
    // Answered before the instance count is read, so notes stay editable on a definition that is
    // already placed.
    if (FieldName == "Notes")
        return true;
    // Placed instances lock the name and the size. The size also needs a section shape, because
    // TakeDoorWindowSize has nowhere else to write it.
    const bool placed = Definition->GetInstanceCount() > 0;
    if (FieldName == "Name")
        return !placed;
    if (FieldName == "Width" || FieldName == "Height")
        return !placed && Definition->GetParameterizeShape() != nullptr;
    return true;
}

bool kvld::CheckDoorWindowName(const TCaComponentSetList& List, std::string_view Name, std::string& Message)
{
    if (Name.empty()) {
        Message = "名称不能为空!";
        return false;
    }
    // Ignoring case means that "m1" is refused while the list holds "M1". Null entries are
    // skipped.
    for (int i = 0; i < List.GetCount(); ++i)
        if (const TCaComponentSet* set = List.GetComponentSet(i); set && SameText(set->GetName(), Name)) {
            Message = "已有和[" + std::string(Name) + "]同名的工程构件类，请重新命名！";
            return false;
        }
    return true;
}

bool kvld::CheckDoorWindowLength(std::string_view Text, std::string& Message)
{
    // Text that is no number becomes 0 and fails the same test as a typed 0, so "abc" and "0" get
    // one message, while "0.5" passes.
    const double value = StrToFloatDef(Text, 0);
    if (value > 0 && value <= kMaxLength)
        return true;
    Message = "长度请输入(0，2147483647]之间的数。";
    return false;
}

void kvld::TakeDoorWindowName(TCaComponentSet& Definition, std::string_view Name)
{
    Definition.SetName(Name);
    CalcUnlessCalculated(Definition);
}

void kvld::TakeDoorWindowSize(TCaComponentSet& Definition, std::string_view Width, std::string_view Height)
{
    // Only a list shape takes the two values. With another kind of shape, or none, the sizes are
    // not stored and just the final calculation step runs.
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape())) {
        if (TCaParameterizeShapeParamList* params = shape->GetShapeParamList()) {
            params->SetParamExprByCode("b", Width);
            params->SetParamExprByCode("h", Height);
        }
        // Runs after both parameters are set, so the shape is never calculated here with a new
        // width and an old height, and before the definition is calculated.
        shape->Calculate();
    }
    CalcUnlessCalculated(Definition);
}

void kvld::TakeDoorWindowNotes(TCaComponentSet& Definition, std::string_view Notes)
{
    Definition.SetNotes(Notes);
    // Reaches the instances of template 0 only, and one level of children below each. Instances
    // and children that are no TCaComponent are passed over.
    if (TCaTemplateComponent* first = Definition.GetTemplate(0))
        for (int i = 0; i < first->GetInstanceCount(); ++i) {
            auto* placed = dynamic_cast<TCaComponent*>(first->GetInstance(i));
            if (!placed)
                continue;
            SetExplanation(*placed, Notes);
            for (int c = 0; c < placed->GetChildCount(); ++c)
                if (auto* child = dynamic_cast<TCaComponent*>(placed->GetChild(c))) {
                    SetExplanation(*child, Notes);
                    // Called for each child component, whether or not it has the parameter; the
                    // placed parent gets no such call here.
                    child->RefreshIsChanged();
                }
        }
    CalcUnlessCalculated(Definition);
}

std::string kvld::DoorWindowDeleteRefusal(const std::vector<TCaComponentSet*>& Definitions)
{
    // Stops at the first definition in use, so the message names one even if several are placed.
    // Null entries do not block deleting.
    for (TCaComponentSet* set : Definitions)
        if (set && set->GetInstanceCount() > 0)
            return "“" + set->GetName() + "”已经存在构件图元，\r\n请先删除对应构件图元！";
    return {};
}

TCaComponentSet* kvld::AddDoorWindowDefinition(TCaComponentSetList& List, TCaSysComponentSet& Entry,
                                               std::string_view Name,
                                               std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    std::unique_ptr<TCaComponentSet> made = MakeObject<TCaComponentSet>();
    made->SetOwner(&List);
    made->AssignSysCompSet(&Entry);
    made->SetName(Name);
    if (Shape) {
        // The plain pointer is taken first because the move on the next line empties Shape. The
        // notification and the calculation follow once the definition holds the shape.
        TCaBaseParameterizeShape* shape = Shape.get();
        made->SetParameterizeShape(std::move(Shape));
        SendChangeNotify(shape, cdDownward, 0);
        shape->Calculate();
    }
    TCaComponentSet* added = made.get();
    // After release() the unique_ptr no longer frees the object, which is why its address was kept
    // in added for the calculation and the return value.
    List.Add(made.release());
    added->CalcIfNeeded();
    return added;
}

std::string kvld::WithoutSortArrow(std::string_view Caption)
{
    std::string text(Caption);
    // Erases mark.size() bytes, the whole mark, and searches again until none is left, so repeated
    // arrows go too.
    for (std::string_view mark : {kDown, kUp})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.erase(at, mark.size());
    return text;
}

bool kvld::NextSortArrow(std::string& Caption)
{
    // Must be read before the arrows are stripped. "宽▼" gives false and "宽"; "宽▲" and "宽" both
    // give true and "宽".
    const bool wasDown = Caption.find(kDown) != std::string::npos;
    Caption = WithoutSortArrow(Caption);
    return !wasDown;
}
