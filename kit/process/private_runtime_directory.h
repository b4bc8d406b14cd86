// Game kit: the per-user directory for the single-instance lock and its socket.
#pragma once

#include <string>

// $XDG_RUNTIME_DIR when it is set to an absolute path of a directory owned by this user and
// closed to everyone else; otherwise "<temp>/gamekit-<uid>", made with mode 0700 when missing
// and used only when it is a real directory (no symlink) owned by this user with no access for
// group or others. `temp` is $TMPDIR when absolute, else /tmp. False when neither is usable.
bool GetPrivateRuntimeDirectory(std::string& directory);

// True when `path` is a directory, not a symlink, owned by this user, with no group or other
// access bits.
bool IsPrivateDirectory(const std::string& path);
