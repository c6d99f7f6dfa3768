#pragma once
// Random edit scripts over the objects of one class that takes part in undo,
// on both page backends: each step is one transaction that makes an object (in
// a paged list), edits one or deletes one, with undo and redo mixed in; then
// the history is walked back to its oldest state and forward again, each state
// compared with the text taken when it was reached. What the objects own off
// the pages must neither dangle nor leak on the way (the sanitizer build
// checks both); the test then looks at every object of the last state.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kvld::test {

class PagedClassScriptTest : public UndoBackendTest {
protected:
    TCaBaseItemList* FHolder = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        TCaNonUndoableScope scope;
        FHolder = NewObject<TCaBaseItemList>();
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FHolder;
        }
        UndoBackendTest::TearDown();
    }

    // Make answers a new object (owned by the caller until it is listed),
    // Edit(object, step) changes it, Text(object) tells its state without
    // changing anything.
    template <class T, class TMake, class TEdit, class TText>
    void RunScript(unsigned Seed, TMake Make, TEdit Edit, TText Text)
    {
        std::mt19937 random(Seed);
        const auto written = [&] {
            std::string text;
            for (int i = 0; i < FHolder->GetCount(); ++i)
                text += Text(*dynamic_cast<T*>(FHolder->GetItem(i))) + "|";
            return text;
        };
        std::vector<std::string> states{written()};
        std::size_t at = 0;     // the state the model is in
        std::size_t oldest = 0; // the oldest state undo still reaches (a limit of 10)
        for (int step = 0; step < 24; ++step) {
            const unsigned pick = random() % 8;
            if (pick == 0 && at > oldest) {
                ASSERT_EQ(FM.Undo(1), 0);
                --at;
            } else if (pick == 1 && at + 1 < states.size()) {
                ASSERT_EQ(FM.Redo(1), 0);
                ++at;
            } else {
                Commit([&] {
                    const int count = FHolder->GetCount();
                    if (count == 0 || pick < 5) {
                        T* made = Make();
                        made->SetOwner(FHolder);
                        FHolder->Add(made);
                        Edit(*made, step);
                    } else if (pick < 7) {
                        Edit(*dynamic_cast<T*>(FHolder->GetItem(static_cast<int>(random() % unsigned(count)))), step);
                    } else {
                        FHolder->Delete(static_cast<int>(random() % unsigned(count)));
                    }
                });
                states.resize(++at);
                states.push_back(written());
                oldest = std::max(oldest, at > 10 ? at - 10 : 0);
            }
            ASSERT_EQ(written(), states[at]) << "step " << step;
        }
        std::vector<std::string> reachable(states.begin() + static_cast<std::ptrdiff_t>(oldest),
                                           states.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        WalkThroughStates(reachable, written);
    }
};

} // namespace kvld::test
