#pragma once
// What the brick-wall, coping and foundation-beam lines and a list's own
// regeneration ask of a component beyond its parameters: its drawn shape and
// polygons, its floor and the components of its section shapes. The
// components implement it, as their classes lie above the rules.
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaResvLenRuleListBase;
class TCaDigitizerShape;
class TCaMultiPolygonList;

namespace kvld {

class ISettingsChange;

class IRuleBuildComponent {
public:
    // Calculates every parameter of its list.
    virtual void CalculateAllParams() = 0;
    // Calculates every parameter of its list again, also those calculated
    // already: what its cut plan changes.
    virtual void RecalculateAllParams() = 0;
    // The parameter object of that name, the first of its list for an empty
    // name; nullptr when none. Precision look-ups go through it.
    virtual TObject* GetParamItem(std::string_view Name) = 0;
    // Its drawn shape: the placed shape of its sheet component (its top
    // component's for a sub-component); nullptr when none.
    virtual TCaDigitizerShape* GetOwnDrawShape() = 0;
    // The polygons of its drawn shape on its floor; nullptr without.
    virtual TCaMultiPolygonList* GetDrawnFloorPolygons() = 0;
    // The bottom elevation of its floor as the floor stores it; 0 without.
    virtual double GetFloorBottom() = 0;
    // The components of its sheet component's section shapes on its floor.
    virtual std::vector<TObject*> GetSectionComponentsOnFloor() = 0;
    // Drawn as a point (DigitizerType DtPoint).
    virtual bool IsPointShaped() = 0;
    // The names of its parameters of the groups "清单工程量" and "定额工程量",
    // in list order.
    virtual std::vector<std::string> GetQuantityParamNames() = 0;
    // Its "截面形式" reads "矩形".
    virtual bool IsRectSection() = 0;

protected:
    ~IRuleBuildComponent() = default;
};

// The project's change notice for a rule result list that lost lines.
class IRuleListChangeNotify {
public:
    virtual void RuleListChanged(TObject* List) = 0;

protected:
    ~IRuleListChangeNotify() = default;
};

// The project's settings manager, told when a calculation rule is edited.
class IRuleSettingsProject {
public:
    // nullptr without a settings manager.
    virtual ISettingsChange* GetRuleSettingsChange() = 0;
    // Its quota (Quota) or bill calculation rules; nullptr when it has none.
    virtual TCaResvLenRuleListBase* GetCalcRuleList(bool /*Quota*/) { return nullptr; }

protected:
    ~IRuleSettingsProject() = default;
};

} // namespace kvld
