#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace game {

// A record that can tell what is wrong with the values read into it: a text that is not empty
// refuses the file as damaged, as a malformed one would be.
template <class T>
concept CheckedRecord = requires(const T& record) {
    { record.DataProblem() } -> std::convertible_to<std::string>;
};

// Saves records to JSON files and loads them back; the only file storage of the game (saved
// outfits, colourings). A record is a plain struct that declares its fields with DeclareFields;
// each field is written under its name in declaration order, in the data-file form of the field
// traits (nested records as objects, lists as arrays, enumerations as numbers, colours as
// {"r", "g", "b", "a"}), indented. Reading starts from a freshly constructed record and sets the
// fields the file gives; members the record does not know are ignored.
//
// Every path goes through the file name rule: ".json" is appended when the file's name (the last
// part of the path) does not contain ".json" anywhere. A save replaces the file atomically (a
// temporary file beside it, flushed, then renamed over it), so a crash leaves the old file or the
// new one. A file that cannot be read as the record is moved aside under a name of its own and
// loads as a fresh record, so that the next save does not destroy what it held.
//
// All operations are class-wide; the store holds no state. Log lines go to the current world's
// log.
class JsonData {
  public:
    // A record with a value that would not read back (a float that is not a finite number) is
    // refused with an error line; the file keeps what it held.
    template <platform::Record T>
    static void Save(const std::string& fullpath, const T& objectToSave) {
        SaveRecord(
            fullpath,
            [&](platform::Json& out, platform::FieldWriter& w) {
                platform::FieldTraits<T>::Write(objectToSave, out, w);
            },
            [](const platform::Json& in, platform::FieldReader& r) {
                T probe = CreateEmptyInstance<T>();
                platform::FieldTraits<T>::Read(in, probe, r);
            });
    }
    // A null record is refused with the line "Trying to save null data!"; nothing is written.
    template <platform::Record T>
    static void Save(const std::string& fullpath, const T* objectToSave) {
        if (objectToSave == nullptr) return SaveRecord(fullpath, nullptr, nullptr);
        Save(fullpath, *objectToSave);
    }
    // Joins folder and file name with the path separator; the rule applies to the joined path.
    template <platform::Record T>
    static void Save(const std::string& path, const std::string& fileName, const T& objectToSave) {
        Save(Join(path, fileName), objectToSave);
    }

    // The stored record, or a fresh one when the file does not exist (silently) or is damaged
    // (with an error line; the file is kept aside). A value of the right kind that its field
    // cannot hold (a number beyond a float) is left out alone, with an error line.
    template <platform::Record T>
    static T LoadFile(const std::string& path) {
        return Load<T>(FileToRead(path), false);
    }
    // The rule applies to the file name alone; a missing file gives the line
    // "Cannot load game data! " and the joined path.
    template <platform::Record T>
    static T LoadFile(const std::string& path, const std::string& fileName) {
        return Load<T>(Join(path, WithFileNameRule(fileName)), true);
    }

    // The files directly in the folder (not in its sub-folders), as the folder's path joined
    // with each name, in name order; none with the line "NO SUCH FOLDER!" when it is no folder.
    static std::optional<std::vector<std::string>> GetAllFiles(const std::string& path);
    // The folder's direct sub-folders, likewise; logs the folder asked about and the first entry.
    static std::optional<std::vector<std::string>> GetAllDirectories(const std::string& path);

    static JsonData InitSaver() { return JsonData{}; }

  private:
    using WriteFields = std::function<void(platform::Json&, platform::FieldWriter&)>;
    using ReadFields = std::function<void(const platform::Json&, platform::FieldReader&)>;
    enum class LoadResult { Loaded, Missing, Damaged };

    template <class T>
    static T CreateEmptyInstance() {
        return T{};
    }

    template <platform::Record T>
    static T Load(const std::string& file, bool reportMissing) {
        T record = CreateEmptyInstance<T>();
        const LoadResult result =
            ReadRecord(file, reportMissing, [&](const platform::Json& j, platform::FieldReader& r) {
                platform::FieldTraits<T>::Read(j, record, r);
                if constexpr (CheckedRecord<T>) {
                    if (const std::string problem = record.DataProblem(); !problem.empty()) r.Error(problem);
                }
            });
        return result == LoadResult::Loaded ? record : CreateEmptyInstance<T>();
    }

    static std::string WithFileNameRule(std::string path);
    // The file that holds the record saved under a path.
    static std::string FileToRead(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& fileName);
    // `write` empty means a null record; `readBack` reads the written fields into a fresh record.
    static void SaveRecord(const std::string& fullpath, const WriteFields& write, const ReadFields& readBack);
    static LoadResult ReadRecord(const std::string& file, bool reportMissing, const ReadFields& read);
};

}  // namespace game
