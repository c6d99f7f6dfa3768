#pragma once
// A table of notations with the message each gets (empty: accepted) and the
// normal form of an accepted one, run through an analyser's Check.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kvld::test {

struct TNotationCase {
    const char* FText;
    const char* FMessage;
    const char* FNormal;
};

inline void ExpectNotationChecks(TCaBaseSteelAnalysis& Analysis, std::initializer_list<TNotationCase> Cases)
{
    for (const TNotationCase& c : Cases) {
        std::string text = c.FText;
        std::string message;
        const bool accepted = *c.FMessage == '\0';
        EXPECT_EQ(Analysis.Check(text, message), accepted) << c.FText;
        EXPECT_EQ(message, c.FMessage) << c.FText;
        if (accepted) {
            EXPECT_EQ(text, c.FNormal);
        }
    }
}

} // namespace kvld::test
