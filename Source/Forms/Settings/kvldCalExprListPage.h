#pragma once
// What the two editors of a setting's conditional rows share: the rows of
// one list shown through a view, and the copy taken when the list is bound
// that a cancel brings back whole.
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <memory>

class TCaEditCalExprList;
class TCaEditCalExprParam;

namespace kvld {

class TCalExprListPage : public TSteelSettingPage {
public:
    ~TCalExprListPage() override;

    TCaEditCalExprList* List() const { return FList; }
    TCaEditCalExprParam* GetRowItem(int Row) const;
    // Every row as it was when the list was kept.
    void Restore();

protected:
    TCalExprListPage(std::unique_ptr<TBaseDataView> View, std::initializer_list<const char*> Fields);
    // Keeps List (not owned), shows it and copies its rows.
    void Keep(TCaEditCalExprList* List);
    // Keeps List without showing or copying it.
    void KeepOnly(TCaEditCalExprList* List) { FList = List; }

private:
    TCaEditCalExprList* FList = nullptr;
    std::unique_ptr<TCaEditCalExprList> FBackup;
};

} // namespace kvld
