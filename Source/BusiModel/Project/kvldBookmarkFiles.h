#pragma once
// The project's bookmarks are kept beside the project, not in its main file:
// the bookmarks' folder holds the list's file, one file per bookmark and the
// snapshots. The main file refers to none of them, so an open finds the list
// by its element.
class TCaProject;

namespace kvld {

inline constexpr const char* kBookmarkFolder = "书签";

// Writes the list into the bookmarks' folder, inside the save's file
// transaction; a list emptied since its last save is written empty, so that
// deleted bookmarks do not come back. False when the list or one of its
// bookmarks could not be written.
bool SaveBookmarkFiles(TCaProject& Project);
// Reads the newest list file of the bookmarks' folder into the project's
// list. One that cannot be read stays on disk and the project opens without
// bookmarks; the list then saves under a GUID of its own.
void LoadBookmarkFiles(TCaProject& Project);

} // namespace kvld
