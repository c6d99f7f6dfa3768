#pragma once
// What the grids of the floors-and-drawings frame and its steel frames share:
// columns laid out from a table, rows 18 pixels high, the provider bound to
// the grid and the view, and cells whose texts the page answers.
#include "Forms/Common/kvldGridColumns.h"

#include <functional>
#include <span>
#include <string>

class TBaseDataView;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {

// A column without a button of its own has none. ByProperty: each field but "Index" reads the row object's property of its
// name; else the page answers the texts.
void AddSettingsColumns(TThunderGrid& Grid, TThunderDataProvider& Provider,
                        std::span<const TGridColumn> Columns, bool ByProperty);
// Cells open an editor when typed into or clicked.
void EnableGridEditing(TThunderGrid& Grid);
void BindSettingsGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View);
// The provider shows "Index" as the row number from 1 and every other field
// as Text answers for the data row.
void AnswerSettingsTexts(TThunderDataProvider& Provider, std::function<std::string(int, const std::string&)> Text);
// Before a value is written the provider asks Check (data row, field, text
// to store, which it may rewrite); false refuses the value.
void CheckSettingsEdits(TThunderDataProvider& Provider,
                        std::function<bool(int, const std::string&, std::string&)> Check);
// An edited text goes to Edit (data row, field, text) and never through the
// provider's own property writing.
void TakeSettingsEdits(TThunderDataProvider& Provider,
                       std::function<void(int, const std::string&, const std::string&)> Edit);

} // namespace kvld
