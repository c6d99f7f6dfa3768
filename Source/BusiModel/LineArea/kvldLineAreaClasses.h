#pragma once
// The registration of this folder's classes with the factories that create them
// by class name when a file is read.
namespace kvld {
// The area, line-area, round, region and note graphics, the note data and the hosted vertices;
// called at start-up and in test set-up. Repeated calls change nothing.
void RegisterLineAreaClasses();
} // namespace kvld
