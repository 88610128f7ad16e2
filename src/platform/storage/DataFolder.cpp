/*
 * Works out where the player's files live: the chosen folder if one is set, otherwise a default
 * that is read from the environment at each call.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>

namespace ember::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path chosenFolder;

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DefaultFolder() {
    fs::path base = FromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so both cases fall back
    // to the home folder.
    if (!base.is_absolute())
        base = FromEnvironment("HOME") / ".local/share";
    return base / "emberspike/data";
}

fs::path Tidy(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    const fs::path normal = (error ? folder : absolute).lexically_normal();
    // Normalising keeps a final slash, as in "/a/b/", which leaves the file name empty; the parent
    // path is then "/a/b". The root stays "/".
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

fs::path path() {
    return chosenFolder.empty() ? Tidy(DefaultFolder()) : chosenFolder;
}

void setPath(const fs::path& folder) {
    chosenFolder = folder.empty() ? folder : Tidy(folder);
}

}  // namespace ember::DataFolder
