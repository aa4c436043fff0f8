#pragma once
// Text assets by resource path: "Json/ItemTableData" is the file
// Json/ItemTableData.json under the data folder. The data folder is the one set
// by the program (--data) or a test, else the first of: data/ beside the
// program, ../data, ../share/<program>/data, and the source tree's data/.
#include <optional>
#include <string>

namespace Engine::Resources {

// Nothing when the asset does not exist.
std::optional<std::string> LoadText(const std::string& resourcePath);
// The file a resource path maps to (it may not exist).
std::string FilePath(const std::string& resourcePath);

// An empty text restores the search. A new folder makes every DataCache load
// again (Runtime::ReloadData).
void SetDataRoot(std::string folder);
std::string DataRoot();
// Records the program's own path (argv[0]) for the search beside it.
void SetProgramPath(std::string path);

}  // namespace Engine::Resources
