#pragma once
// What "构件类型属性" shows of a project component: its floor among the
// project's floors ("其它" when it has none), its specialty, major and minor
// category, and the choices of each box, refilled when a box above changes.
// Nothing chosen is written into the component.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaProject;

namespace kvld {

class TTypeEdit {
public:
    using Texts = std::vector<std::string>;

    // 1 with both, else 0 and nothing changes.
    int Setup(TCaBaseComponent* Component, TCaProject* Project);

    const Texts& Floors() const { return FFloors; }
    const Texts& Specs() const { return FSpecs; }
    const Texts& Categories() const { return FCategories; }
    const Texts& SubClasses() const { return FSubClasses; }
    const std::string& Floor() const { return FFloor; }
    const std::string& Spec() const { return FSpec; }
    const std::string& Category() const { return FCategory; }
    const std::string& SubClass() const { return FSubClass; }

    // A new text in "专业：" refills "构件大类："; one in "构件大类：" refills
    // "构件小类：" (the trimmed text); without a component and a project nothing.
    void SpecChanged(std::string_view Text);
    void CategoryChanged(std::string_view Text);

private:
    TCaBaseComponent* FComponent = nullptr;
    TCaProject* FProject = nullptr;
    Texts FFloors;
    Texts FSpecs;
    Texts FCategories;
    Texts FSubClasses;
    std::string FFloor;
    std::string FSpec;
    std::string FCategory;
    std::string FSubClass;
};

} // namespace kvld
