#pragma once
// Registration of the analysers that fill beam definitions from one fixed
// form of notation each, with their variants for the other beam types and
// lintels.

void RegisterGirderDefinitionAnalysisClasses();
void UnregisterGirderDefinitionAnalysisClasses();
