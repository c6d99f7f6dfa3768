#pragma once
// The match cache of the steel rule lists: the answer of a rule list per
// sequence of condition values (names left out), in a string hash of 1024
// buckets that never grows and is never emptied.
#include "BusiModel/Foundation/unClassHash.h"

#include <string>

class TCondSet;

// Keys to texts; a key added twice answers the later text.
class TCaHashTableString : public kvld::TNameHashBase<std::string> {
    KVLD_CLASS(TCaHashTableString, kvld::TNameHashBase<std::string>)

public:
    static constexpr std::size_t kBucketCount = 1024;

    TCaHashTableString() : inherited(kBucketCount) {}
};

class TCaRuleHashed : public TObject {
    KVLD_CLASS(TCaRuleHashed, TObject)

public:
    void Add(const TCondSet& Conditions, const std::string& Value);
    // -1 when the set's values were never added; else 0 and the text.
    int Find(const TCondSet& Conditions, std::string& Value);

    // The same under a key of the caller's.
    void AddKey(const std::string& Key, const std::string& Value) { FTable.Add(Key, Value); }
    int FindKey(const std::string& Key, std::string& Value);
    void Clear() { FTable.Clear(); }

    // The values of the set run together.
    static std::string KeyOf(const TCondSet& Conditions);

private:
    TCaHashTableString FTable;
};
