#pragma once
// How the parts of a component definition reach it without knowing its class:
// the parameters of its section shape ask it for its current template, kind and
// beam kind, and components and pictures ask the nearest owner that keeps a
// picture folder for it. The definitions live above parameters and steel; these
// interfaces lie below them.
#include "BusiModel/Components/unCaCatalogTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaBaseFloor;
class TObject;

class ICaComponentSetAccess {
public:
    // The template new instances are made from; nullptr when there is none.
    virtual TCaBaseComponent* GetCurrentTemplateComponent() = 0;
    virtual std::string GetCompSubClass() const = 0;
    // "类别" of the first template that has it, else "基础主梁".
    virtual std::string GetBeamKind() const = 0;
    // Selects the drawn shapes of the instances that lie on the sheet.
    virtual void SelectInstancesOnBluePrint(TObject* Sheet) = 0;
    // Its colour, its visibility and where it comes from, as its components
    // answer them; by default those of a visible project definition without
    // a colour.
    virtual std::uint32_t GetColor() const { return 0; }
    virtual void SetColor(std::uint32_t /*Value*/) {}
    virtual bool GetVisible() const { return true; }
    virtual void SetVisible(bool /*Value*/) {}
    virtual TCompSetSoure GetCompSetSoure() const { return ctProject; }
    // It is the current definition of the list that owns it; false by default.
    virtual bool IsCurrentOfList() const { return false; }
    // The expression a parameter of its components takes on Floor while it
    // follows the definition; Default when the definition gives none.
    virtual std::string GetInheritedParamExpr(std::string_view /*Code*/, std::string_view Default,
                                              TCaBaseFloor* /*Floor*/)
    {
        return std::string(Default);
    }
    // The text a parameter of a slab bar's section (Expr as the section
    // declares it) takes on Floor while nobody changed it: the project's
    // default for its code (placement of the labels, distribution bars,
    // bends); Expr when the definition gives none.
    virtual std::string GetBarSectionDefault(std::string_view /*Code*/, std::string_view Expr, TCaBaseFloor* /*Floor*/)
    {
        return std::string(Expr);
    }

protected:
    ~ICaComponentSetAccess() = default;
};

class ICaImageStore {
public:
    // The folder whose "图片", "缩略图" and "图标" sub-folders hold the pictures.
    virtual std::string GetImageStorePath() = 0;

protected:
    ~ICaImageStore() = default;
};
