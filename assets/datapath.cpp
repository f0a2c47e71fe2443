// Resolves the show's "data//..." paths against the data folder in use.
#include "assets/datapath.h"

std::string dataRoot = "data";

std::string dataPath(const std::string& showPath) {
    const std::string prefix = "data";
    if (showPath.compare(0, prefix.size(), prefix) != 0) return showPath;
    return dataRoot + showPath.substr(prefix.size());
}
