#include "util/JsonData.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/World.h"
#include "platform/storage/DurableFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Json;

constexpr const char* kExtension = ".json";
constexpr char kSeparator = fs::path::preferred_separator;
constexpr int kIndent = 4;

platform::Log* CurrentLog() {
    platform::World* world = platform::World::Current();
    return world != nullptr ? &world->log() : nullptr;
}

void Info(const std::string& text) {
    if (platform::Log* log = CurrentLog()) log->Info(text);
}
void Error(const std::string& text) {
    if (platform::Log* log = CurrentLog()) log->Error(text);
}
void EngineError(const std::string& text) {
    if (platform::Log* log = CurrentLog()) log->EngineError(text);
}

// The data-file side of writing fields. Records kept in data files hold plain values only;
// references and resources, which name things of a scene, are written as null.
class DataFileWriter final : public platform::FieldWriter {
  public:
    platform::FieldForm form() const override { return platform::FieldForm::DataFile; }
    void WriteRef(const platform::Object*, Json& out) override { platform::fieldjson::SetNull(out); }
    void WriteResource(const void*, Json& out) override { platform::fieldjson::SetNull(out); }
    void WriteTemplatePart(const platform::Object*, Json& out) override { platform::fieldjson::SetNull(out); }
};

// The data-file side of reading fields. Keeps the first value that does not fit, with its place,
// and the values of the right kind that their fields cannot hold, which are left out alone.
class DataFileReader final : public platform::FieldReader {
  public:
    platform::FieldForm form() const override { return platform::FieldForm::DataFile; }
    void Error(std::string_view problem) override {
        if (problem_.empty()) problem_ = Placed(problem);
    }
    explicit DataFileReader(bool whole) : whole_(whole) {}
    void OutOfRange(std::string_view problem) override {
        if (whole_) {
            Error(problem);
        } else {
            refused_.push_back(Placed(problem));
        }
    }
    platform::Object* ResolveRef(const Json&, const platform::ObjectKind&) override {
        Error("a data file cannot refer to scene objects");
        return nullptr;
    }
    std::shared_ptr<void> LoadResource(std::type_index, std::string_view) override {
        Error("a data file cannot refer to resources");
        return nullptr;
    }
    std::shared_ptr<platform::Object> LoadTemplatePart(std::string_view,
                                                       const platform::ObjectKind&) override {
        Error("a data file cannot refer to templates");
        return nullptr;
    }
    const std::string& problem() const { return problem_; }
    const std::vector<std::string>& refused() const { return refused_; }
    // The first fault of either kind, or empty.
    std::string firstFault() const {
        return !problem_.empty() || refused_.empty() ? problem_ : refused_.front();
    }

  private:
    // The problem after the place it was found, when there is one.
    std::string Placed(std::string_view problem) const {
        const std::string where = Where();
        return where.empty() ? std::string(problem) : "\"" + where + "\": " + std::string(problem);
    }

    bool whole_;
    std::string problem_;
    std::vector<std::string> refused_;
};

// A name beside the file that nothing uses yet: Hat.json.damaged, then Hat.json.damaged-2, ...
// It keeps the whole file name, so no record's own file can take the name of a kept copy unless
// the record's name already holds ".json".
fs::path FreeAsideName(const fs::path& file) {
    return platform::DurableFile::FirstFreeName([&](int n) {
        fs::path candidate = file;
        candidate += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        return candidate;
    });
}

void SetAside(const fs::path& file, const std::string& reason) {
    const fs::path aside = FreeAsideName(file);
    std::error_code ec;
    if (!aside.empty()) fs::rename(file, aside, ec);
    if (aside.empty() || ec) {
        EngineError("the data file " + file.string() + " is damaged (" + reason +
                    ") and cannot be moved aside (" + (ec ? ec.message() : "no free name") +
                    "); a fresh record is used in its place");
        return;
    }
    EngineError("the data file " + file.string() + " is damaged (" + reason + "); it is kept as " +
                aside.string() + " and a fresh record is used in its place");
}

// Lists the entries of a folder that pass the test, in name order; none when the folder cannot
// be listed.
using EntryTest = bool (*)(const fs::directory_entry&, std::error_code&);

std::optional<std::vector<std::string>> ListFolder(const std::string& path, EntryTest test) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return std::nullopt;
    std::vector<std::string> out;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (test(*it, entryError)) out.push_back(it->path().string());
    }
    if (ec) return std::nullopt;
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::string JsonData::WithFileNameRule(std::string path) {
    const std::size_t lastSeparator = path.rfind(kSeparator);
    const std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    if (path.find(kExtension, nameStart) == std::string::npos) path += kExtension;
    return path;
}

std::string JsonData::FileToRead(const std::string& path) {
    std::string file = WithFileNameRule(path);
    // The rule once looked at the whole path, so under a folder whose name holds ".json" files
    // were saved without the extension; such a file is read until the record is saved again.
    std::error_code ec;
    if (path.find(kExtension) != std::string::npos && !fs::exists(file, ec) &&
        fs::is_regular_file(path, ec)) {
        return path;
    }
    return file;
}

std::string JsonData::Join(const std::string& folder, const std::string& fileName) {
    if (folder.empty()) return fileName;
    if (folder.back() == kSeparator) return folder + fileName;
    return folder + kSeparator + fileName;
}

void JsonData::SaveRecord(const std::string& fullpath, const WriteFields& write, const ReadFields& readBack) {
    const std::string file = WithFileNameRule(fullpath);
    if (!write) {
        Error("Trying to save null data!");
        return;
    }
    const std::size_t lastSeparator = file.rfind(kSeparator);
    std::error_code ec;
    if (lastSeparator != std::string::npos && lastSeparator > 0) {
        const fs::path folder = file.substr(0, lastSeparator);
        if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
        if (ec) {
            EngineError("cannot save " + file + ": the folder " + folder.string() + " cannot be made (" +
                        ec.message() + ")");
            return;
        }
    }
    Json doc;
    DataFileWriter writer;
    write(doc, writer);
    // A value that cannot be read back (a float that is not a finite number) would make the whole
    // file damaged at the next load; the file keeps its content instead.
    DataFileReader check(false);
    readBack(doc, check);
    if (const std::string fault = check.firstFault(); !fault.empty()) {
        EngineError("cannot save " + file + ": it would not read back (" + fault +
                    "); the file keeps what it held before");
        return;
    }
    const std::string text = doc.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n";
    if (std::string error = platform::DurableFile::Replace(file, text); !error.empty()) {
        EngineError("cannot save " + file + " (" + error + "); the file keeps what it held before");
        return;
    }
    Info("<color=red>Saved! </color>" + file);
}

JsonData::LoadResult JsonData::ReadRecord(const std::string& file, bool reportMissing, bool whole,
                                          const ReadFields& read) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        if (reportMissing) Info("Cannot load game data! " + file);
        return LoadResult::Missing;
    }
    if (ec) {
        EngineError("cannot look for the data file " + file + " (" + ec.message() +
                    "); a fresh record is used in its place");
        return LoadResult::Damaged;
    }
    if (!fs::is_regular_file(status)) {
        EngineError("cannot load " + file + ": it is not a file; a fresh record is used in its place");
        return LoadResult::Damaged;
    }
    std::string text;
    if (const std::string error = platform::DurableFile::Read(file, text); !error.empty()) {
        SetAside(file, error);
        return LoadResult::Damaged;
    }
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        SetAside(file, "malformed JSON at byte " + std::to_string(e.byte));
        return LoadResult::Damaged;
    } catch (const Json::exception& e) {
        // Values the library cannot hold, such as numbers too large for a double.
        SetAside(file, "malformed JSON (" + platform::fieldjson::LibraryMessage(e) + ")");
        return LoadResult::Damaged;
    }
    if (!doc.is_object()) {
        SetAside(file, "it holds " + platform::fieldjson::Describe(doc) + ", not a record");
        return LoadResult::Damaged;
    }
    DataFileReader reader(whole);
    read(doc, reader);
    if (!reader.problem().empty()) {
        SetAside(file, reader.problem());
        return LoadResult::Damaged;
    }
    for (const std::string& refused : reader.refused())
        EngineError("the data file " + file + ": " + refused +
                    "; the value is left out and the field keeps its default");
    return LoadResult::Loaded;
}

std::optional<std::vector<std::string>> JsonData::GetAllFiles(const std::string& path) {
    auto files = ListFolder(
        path, [](const fs::directory_entry& e, std::error_code& ec) { return e.is_regular_file(ec); });
    if (!files) Error("NO SUCH FOLDER!");
    return files;
}

std::optional<std::vector<std::string>> JsonData::GetAllDirectories(const std::string& path) {
    Info("<color=black>GetAllDirectories </color>" + path);
    auto folders = ListFolder(
        path, [](const fs::directory_entry& e, std::error_code& ec) { return e.is_directory(ec); });
    if (!folders) {
        Error("NO SUCH FOLDER!");
    } else if (!folders->empty()) {
        Info(folders->front());
    }
    return folders;
}

}  // namespace game
