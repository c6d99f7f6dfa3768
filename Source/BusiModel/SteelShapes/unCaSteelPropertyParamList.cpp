/*
 * Keeps drawing properties as code, value and group texts, finds them by exact code and copies
 * them whole or one group at a time. One table function serves both the filling of a list and the
 * lookup of a single default, so the two agree as long as the drawing settings stay the same.
 * Assign and AssignGroup check the source and share CopyFrom, which replaces the present content.
 * On reading, the list creates each property, has it read its attributes at once and passes it on
 * as the child that receives the end tag.
 */
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaSteelPropertyParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelPropertyParam>, {})
KVLD_DEFINE_CLASS(TCaSteelPropertyParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSteelPropertyParamList>,
                  {})

void TCaSteelPropertyParam::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelPropertyParam*>(Source);
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FValue = source->FValue.view();
    FGroup = source->FGroup.view();
}

int TCaSteelPropertyParam::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelPropertyParam";
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "Value", FValue.view());
    AppendAttr(text, "Group", FGroup.view());
    WriteText(Stream, text + "></SteelPropertyParam>");
    return 0;
}

int TCaSteelPropertyParam::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // The list calls this with an empty name; the element's own name is accepted too, in any case.
    if (!Name.empty() && !kvld::SameText(Name, "SteelPropertyParam"))
        return -1;
    SetCode(Attributes.GetValueFromName("Code"));
    FValue = Attributes.GetValueFromName("Value");
    FGroup = Attributes.GetValueFromName("Group");
    return saxContinue;
}

int TCaSteelPropertyParam::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelPropertyParam") || kvld::SameText(Name, "SteelPropertyParamList"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaSteelPropertyParamList ------------------------------------------------------------

TCaSteelPropertyParam* TCaSteelPropertyParamList::AddParam(std::string_view Code, std::string_view Value,
                                                          std::string_view Group)
{
    // Codes are not checked for duplicates: after adding the same code twice, FindParam still
    // returns the earlier one. The name is set to the code. The pointer returned stays with the
    // list, so the caller must not free it.
    auto param = kvld::MakeObject<TCaSteelPropertyParam>();
    param->SetOwner(this);
    param->SetCode(Code);
    param->SetName(Code);
    param->SetValue(Value);
    param->SetGroup(Group);
    Add(param.get());
    return param.release();
}

TCaSteelPropertyParam* TCaSteelPropertyParamList::FindParam(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelPropertyParam* param = Items(i); param && param->GetCode() == Code)
            return param;
    return nullptr;
}

std::string TCaSteelPropertyParamList::GetValue(std::string_view Code) const
{
    const TCaSteelPropertyParam* param = FindParam(Code);
    // An empty result means either no such property or one whose value is empty; FindParam tells
    // them apart.
    return param ? param->GetValue() : std::string();
}

namespace {

// The value is an owned string because some defaults are built from numbers at run time; code and
// group are views of literals, which last as long as the program.
struct TDefault {
    std::string_view FCode;
    std::string FValue;
    std::string_view FGroup;
};

// The eighteen properties with their defaults, in the order a new list holds them.
std::vector<TDefault> DefaultProperties()
{
    // Read anew on each call. A list filled earlier keeps its old numbers when the settings
    // change, while DefaultValue gives the new ones.
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    const std::string pointSize = kvld::IntToStr(settings.PointSize);
    const std::string lineWidth = kvld::IntToStr(settings.LineWidth);
    // The codes are lookup keys compared exactly, and they are saved with each property. Changing
    // a spelling here would keep FindParam from finding the property in lists saved with the old
    // one.
    return {
        {"点尺寸", pointSize, "点"},          {"点颜色", "0", "点"},
        {"线宽度", lineWidth, "线、弧"},      {"线颜色", "0", "线、弧"},
        {"起点类型", "0", "线、弧"},          {"终点类型", "0", "线、弧"},
        {"起点大小", "60", "线、弧"},         {"终点大小", "60", "线、弧"},
        {"圆半径", "", "圆"},                 {"圆线宽度", lineWidth, "圆"},
        {"圆颜色", "0", "圆"},                {"文本内容", "", "文本"},
        {"字体", "tahoma", "文本"},           {"字号", "100", "文本"},
        {"文本颜色", "0", "文本"},            {"文本背景色", "16777215", "文本"},
        {"标注内容", "", "尺寸标注"},         {"标注颜色", "32768", "尺寸标注"},
    };
}

} // namespace

void TCaSteelPropertyParamList::InitDefaults()
{
    // Without this a second call would append the eighteen rows again.
    Clear();
    for (const TDefault& row : DefaultProperties())
        AddParam(row.FCode, row.FValue, row.FGroup);
}

std::string TCaSteelPropertyParamList::DefaultValue(std::string_view Code)
{
    // Builds the whole table for one lookup. A known code can give an empty text as well, for
    // example the circle radius.
    for (const TDefault& row : DefaultProperties())
        if (row.FCode == Code)
            return row.FValue;
    return {};
}

void TCaSteelPropertyParamList::CopyFrom(const TCaSteelPropertyParamList& Source, std::string_view Group)
{
    // Would empty the source too if it were this list, so both callers rule that out first.
    Clear();
    for (int i = 0; i < Source.GetCount(); ++i) {
        TCaSteelPropertyParam* param = Source.Items(i);
        // The group must match exactly. From a list of the defaults, the group "圆" passes three
        // properties: radius, line width and colour.
        if (!param || (Group != kAllPropertyGroups && param->GetGroup() != Group))
            continue;
        auto copy = kvld::MakeObject<TCaSteelPropertyParam>();
        copy->SetOwner(this);
        Add(copy.get());
        // Ownership is given up only after Add has returned, so a failed Add still frees the copy.
        // The content is filled in once the item is in the list.
        copy.release()->Assign(param);
    }
}

void TCaSteelPropertyParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelPropertyParamList*>(Source);
    if (source && source != this)
        CopyFrom(*source, kAllPropertyGroups);
}

// A group that no source property belongs to leaves this list empty, since CopyFrom clears it
// first.
void TCaSteelPropertyParamList::AssignGroup(TObject* Source, std::string_view Group)
{
    auto* source = dynamic_cast<TCaSteelPropertyParamList*>(Source);
    if (source && source != this)
        CopyFrom(*source, Group);
}

int TCaSteelPropertyParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<SteelPropertyParamList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "SteelPropertyParam");
    WriteText(Stream, "</SteelPropertyParamList>");
    return 0;
}

void TCaSteelPropertyParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                            TObject*& Child)
{
    if (!kvld::SameText(Name, "SteelPropertyParam"))
        return;
    auto param = kvld::MakeObject<TCaSteelPropertyParam>();
    param->SetOwner(this);
    // Taken before the release, after which the smart pointer is null.
    TCaSteelPropertyParam* added = param.get();
    Add(param.release());
    TObject* none = nullptr;
    // The empty name stands for the property's own element, whose tag has already been matched
    // here.
    added->StartElement({}, Attributes, none);
    Child = added;
}

int TCaSteelPropertyParamList::EndElement(std::string_view Name, int& Action)
{
    // For other end tags Action stays as the caller passed it.
    if (kvld::SameText(Name, "SteelPropertyParamList") || kvld::SameText(Name, "SteelPropertyParam"))
        Action = saxActionPop;
    return saxContinue;
}
