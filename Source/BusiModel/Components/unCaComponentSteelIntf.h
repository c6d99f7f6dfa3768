#pragma once
// The steel container of a component as the component sees it. The steel layer
// above answers it and registers its class under kComponentSteelClass; the
// component makes its container by that name and owns it.
#include <string_view>

class TObject;
class TCaPersistentBaseItem;

inline constexpr std::string_view kComponentSteelClass = "TCaSteel";

class ICaComponentSteel {
public:
    // Takes the component's category and sub-class and makes their steel data.
    virtual void SetSteelKind(std::string_view Category, std::string_view SubClass) = 0;
    // The container as a model item (its owner, its element "Steel").
    virtual TCaPersistentBaseItem* GetSteelItem() = 0;
    // The data's bar list as an item; nullptr without data.
    virtual TCaPersistentBaseItem* GetCompSteelListItem() { return nullptr; }
    // Whether it holds steel data (made for its kind, or read).
    virtual bool HasSteelData() const = 0;
    // New steel data for its kind; the old data's bars leave their summaries.
    virtual void RecreateSteelData() = 0;
    // The data's bars made again from the component's notations: the
    // calculated bars leave first, the typed ones stay, and the bars count as
    // not calculated. False without data.
    virtual bool RefreshSteelAnalysis() = 0;
    // The kind's steel operation run again on the bars; its result.
    virtual int RecalculateSteel() = 0;
    // The calculated bars leave their summaries and the data; the bars typed
    // in by the user stay.
    virtual void ClearCalculatedSteel() = 0;
    // A girder label handed to the data's label list.
    virtual void ApplyGirderLable(TObject* Label) = 0;
    // The bars of its data of exactly that steel type that the notations
    // made; 0 without data, as by default.
    virtual int CountNotatedSteel(std::string_view /*SteelType*/) { return 0; }

protected:
    ~ICaComponentSteel() = default;
};
