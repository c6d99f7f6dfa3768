#pragma once
// Small pieces the section shapes share: the offset tail of rebuilt outline
// expressions and the categories of pillar sections.
#include <string>

class TCaParameterizeCategoryList;

namespace kvld {

// "-(" + the offset's text + ")".
std::string OffsetTail(double Offset);
// "柱", and "墙" with the sub-classes "端柱" and "暗柱".
void AddPillarCategories(TCaParameterizeCategoryList& List);

} // namespace kvld
