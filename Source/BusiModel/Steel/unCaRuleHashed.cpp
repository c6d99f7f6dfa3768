/*
 * Remembers rule answers under a key joined from condition values, so a repeated question is one
 * hash lookup.
 */
#include "BusiModel/Steel/unCaRuleHashed.h"

#include "Library/Rules/unCondSet.h"

KVLD_DEFINE_CLASS(TCaHashTableString, kvld::TNameHashBase<std::string>, nullptr, {})
KVLD_DEFINE_CLASS(TCaRuleHashed, TObject, nullptr, {})

std::string TCaRuleHashed::KeyOf(const TCondSet& Conditions)
{
    std::string key;
    // Order counts: values "A" and "B" give "AB", reversed they give "BA".
    for (int i = 0; i < Conditions.Count(); ++i)
        key += Conditions.GetCondValueAt(i);
    return key;
}

void TCaRuleHashed::Add(const TCondSet& Conditions, const std::string& Value) { FTable.Add(KeyOf(Conditions), Value); }

int TCaRuleHashed::Find(const TCondSet& Conditions, std::string& Value) { return FindKey(KeyOf(Conditions), Value); }

int TCaRuleHashed::FindKey(const std::string& Key, std::string& Value)
{
    const auto* link = FTable.FindEntry(Key);
    // On a miss Value keeps what the caller had in it.
    if (!link || !*link)
        return -1;
    Value = (*link)->FValue;
    return 0;
}
