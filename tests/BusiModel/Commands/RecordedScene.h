#pragma once
// A command scene built in the undo pages of the backend a test runs for, and
// the check that an edit taking shapes off the sheet is one undo step that
// leaves nothing counted the sheet no longer shows.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace kvld::test {

// The sheet components left without a shape on a sheet (their storey
// components would still be counted).
inline std::vector<std::string> ShapelessComponents(TCaProject& Project)
{
    std::vector<std::string> names;
    TCaBluePrintComponentList& placed = *Project.GetBluePrintComponentList();
    for (int i = 0; i < placed.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed.GetItem(i));
            component && component->GetSectionShapeList()->GetCount() == 0)
            names.push_back(component->GetName());
    return names;
}

// Where Actual first departs from Expected, with some text of each from there
// (the written model is long); empty when they are equal.
inline std::string Departure(const std::string& Actual, const std::string& Expected)
{
    if (Actual == Expected)
        return {};
    const auto at = static_cast<std::size_t>(
        std::mismatch(Actual.begin(), Actual.end(), Expected.begin(), Expected.end()).first - Actual.begin());
    const std::size_t from = at > 80 ? at - 80 : 0;
    return "at " + std::to_string(at) + ": got ..." + Actual.substr(from, 240) + "\nwanted ..." +
           Expected.substr(from, 240);
}

// Strict pages while it lives, in the optimised builds too: a write into the
// pages outside a step faults where it writes.
struct TStrictPages {
    TCaUndoRedoManager& Store = TCaUndoRedoManager::GetInstance();
    const bool Was = Store.StrictPages();
    TStrictPages() { Store.SetStrictPages(true); }
    ~TStrictPages() { Store.SetStrictPages(Was); }
    TStrictPages(const TStrictPages&) = delete;
    TStrictPages& operator=(const TStrictPages&) = delete;
};

// Asks the scene to be built in the undo pages before it is made.
struct TRecordedScene {
    explicit TRecordedScene(TPageRecorderKind Kind) { SlabCommandScene::RecordOn = Kind; }
};

template <class Scene>
class TRecorded : public ::testing::WithParamInterface<TPageRecorderKind>, private TRecordedScene, public Scene {
protected:
    TRecorded() : TRecordedScene(GetParam()) {}

    // The sheet with its shapes and the sheet components with their sections
    // and storey components.
    std::string Model()
    {
        return Written(*this->FSheet) + Written(*this->FProject->GetBluePrintComponentList());
    }
    // Runs the edit as one step under strict pages; undo gives back the model
    // and the project's storey components as they were, redo as the edit left
    // them.
    template <class F> void ExpectOneStepThatUndoes(F Edit)
    {
        this->EndSetUp();
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        const TStrictPages strict;
        TCaComponentList& storeys = *this->FProject->GetComponentList();
        const std::string before = Model();
        const int storeysBefore = storeys.GetCount();
        ASSERT_EQ(store.BeginTransaction("edit", 1), 0);
        Edit();
        ASSERT_EQ(store.CommitTransaction(1), 0);
        const std::string after = Model();
        const int storeysAfter = storeys.GetCount();
        ASSERT_NE(after, before) << "the edit changed nothing";
        EXPECT_EQ(ShapelessComponents(*this->FProject), std::vector<std::string>{}) << "a component taken off the sheet is still counted";
        ASSERT_EQ(store.Undo(1), 0);
        EXPECT_EQ(Departure(Model(), before), "") << "undo";
        EXPECT_EQ(storeys.GetCount(), storeysBefore) << "undo";
        ASSERT_EQ(store.Redo(1), 0);
        EXPECT_EQ(Departure(Model(), after), "") << "redo";
        EXPECT_EQ(storeys.GetCount(), storeysAfter) << "redo";
        ASSERT_EQ(store.Undo(1), 0);
        EXPECT_EQ(Departure(Model(), before), "") << "undo after redo";
    }
};

} // namespace kvld::test
