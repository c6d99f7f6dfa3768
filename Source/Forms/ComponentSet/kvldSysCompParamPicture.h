#pragma once
// What the "参数图" pages of the library component dialog decide without
// their widgets: a system library component shows the section types of its
// category and sub-class (the first one's sketch and result formulas), a top
// component of the custom library the user-drawn shape its CustomShapeName
// names; the checks before that shape is edited, and its deletion.
#include <functional>
#include <string>
#include <vector>

class TCaListParameterizeShape;
class TCaParameterizeShapeStore;
class TCaSysComponent;

namespace kvld {

class TSysCompParamPicture {
public:
    enum class TPage { None, Sections, Custom };
    // Which box the user is sent back to after a refused "编辑".
    enum class TEditCheck { Ok, Category, SubClass, Class };

    // Reads the page the component shows (step 6 of its load); nil shows none.
    void Load(TCaSysComponent* Component, TCaParameterizeShapeStore& Store);
    TPage Page() const { return FPage; }
    // The section types listed, in the store's order.
    const std::vector<TCaListParameterizeShape*>& Sections() const { return FSections; }
    // The section type at Row of the list; nil outside it.
    TCaListParameterizeShape* Section(int Row) const;
    TCaListParameterizeShape* CustomShape() const { return FCustom; }
    // "名称：" and the shape's name; empty without a name.
    std::string NameText() const;

    // "编辑": the trimmed class texts may not be empty and are written into
    // the component; a component that still answers an empty class is
    // refused too. Each refusal shows its message ("提示").
    TEditCheck CheckEdit(const std::string& Category, const std::string& SubClass);
    // "删除": asks, then deletes the shape the component names from the store
    // (and its file); true when it was found, the name then cleared.
    bool DeleteShape(TCaParameterizeShapeStore& Store);

    std::function<bool(const std::string& Text)> OnConfirm;

private:
    TCaSysComponent* FComponent = nullptr;
    TPage FPage = TPage::None;
    std::vector<TCaListParameterizeShape*> FSections;
    TCaListParameterizeShape* FCustom = nullptr;
};

} // namespace kvld
