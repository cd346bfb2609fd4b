// The match-3 builder's tables in tools/match3/data: the input replaces one of them (its first
// byte picks which, in name order), the others stay as the project has them. Tables that load are
// built into a copy of the assets folder, and nothing may be written outside it.
#include <fstream>
#include <sstream>
#include <vector>

#include "FuzzWorld.h"
#include "Match3Content.h"
#include "Match3Data.h"

namespace {

namespace fs = std::filesystem;

struct Table {
    fs::path file;
    std::string text;
};

// Copies of the tables and of the assets folder, made once; the assets copy sits alone in a
// folder of its own, so that anything written beside it shows.
struct Copies {
    fs::path tables;
    fs::path outside;
    fs::path assets;
    std::vector<Table> originals;

    Copies() {
        const fs::path root = fuzz::FuzzWorld::Shared().assets().parent_path();
        tables = root / "match3-data";
        outside = root / "match3-out";
        assets = outside / "assets";
        fs::copy(MATCH3_DATA_DIR, tables, fs::copy_options::recursive);
        fs::create_directories(outside);
        fs::copy(DRESSUP_ASSETS_DIR, assets, fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(tables)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            originals.push_back({e.path(), s.str()});
        }
        std::sort(originals.begin(), originals.end(),
                  [](const Table& a, const Table& b) { return a.file < b.file; });
    }

    // Whatever is beside the assets copy, or the name of a file said to be written outside it.
    std::string Escaped(const match3content::WrittenContent& written) const {
        for (const auto& e : fs::directory_iterator(outside)) {
            if (e.path() != assets) return e.path().string();
        }
        for (const std::string& file : written.files) {
            const fs::path relative = fs::path(file).lexically_normal();
            if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return file;
        }
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Copies copies;
    if (size == 0 || copies.originals.empty()) return 0;
    const Table& table = copies.originals[data[0] % copies.originals.size()];
    fuzz::WriteFile(table.file, fuzz::Text(data + 1, size - 1));
    const match3content::LoadedMatch3Data loaded = match3content::LoadMatch3Data(copies.tables);
    fuzz::WriteFile(table.file, table.text);
    if (!loaded.data) {
        if (loaded.errors.empty()) fuzz::Fail("the match-3 tables failed without saying why");
        return 0;
    }
    const match3content::WrittenContent written =
        match3content::WriteMatch3Content(*loaded.data, copies.assets);
    if (const std::string escaped = copies.Escaped(written); !escaped.empty())
        fuzz::Fail("the match-3 builder wrote outside the assets folder: " + escaped);
    return 0;
}
