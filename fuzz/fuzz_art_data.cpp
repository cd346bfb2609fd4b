// The art generator's data tables: the input replaces one of them (its first byte picks which),
// the others stay as the project has them.
#include <fstream>
#include <sstream>
#include <vector>

#include "ArtData.h"
#include "FuzzWorld.h"

namespace {

namespace fs = std::filesystem;

struct Table {
    fs::path file;
    std::string text;
};

// A copy of the data folder, made once, and its tables as the project has them.
struct DataCopy {
    fs::path folder;
    std::vector<Table> tables;

    DataCopy() {
        folder = fuzz::FuzzWorld::Shared().assets().parent_path() / "art-data";
        fs::copy(ART_DATA_DIR, folder, fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(folder)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            tables.push_back({e.path(), s.str()});
        }
        std::sort(tables.begin(), tables.end(),
                  [](const Table& a, const Table& b) { return a.file < b.file; });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DataCopy copy;
    if (size == 0 || copy.tables.empty()) return 0;
    const Table& table = copy.tables[data[0] % copy.tables.size()];
    fuzz::WriteFile(table.file, fuzz::Text(data + 1, size - 1));
    const art::LoadedArtData loaded = art::LoadArtData(copy.folder);
    if (!loaded.data && loaded.errors.empty()) fuzz::Fail("the art data failed without saying why");
    fuzz::WriteFile(table.file, table.text);
    return 0;
}
