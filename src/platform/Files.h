// Files the game rewrites whole (saved games, score tables, the names file): replaced safely on disk.
#pragma once

#include <string>

// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the
// folder, so a crash or a full disk never leaves a half-written file in path's place. On failure
// the old file stays as it was and cause holds the system's reason ("No space left on device").
// A temporary of ours that a killed write left beside path is removed first; so are the temporaries
// of other files of the same extension in that folder once they are StaleTemporarySeconds old.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& cause);
constexpr int StaleTemporarySeconds = 60;

// A write past the process's file-size limit then fails with an error (and the save's message shows)
// instead of ending the game with SIGXFSZ.
void IgnoreFileSizeSignal();
