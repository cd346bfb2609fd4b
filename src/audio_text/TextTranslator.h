#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Behaviour.h"

namespace pugi {
class xml_document;
}

namespace game {

// Turns a text key into the text of the player's language. The language is chosen once, on the
// first request, from the stored manual choice or the device's language; its table
// ("Texts/" + language, an XML text asset) then serves every request until the program ends.
// All state is class-wide.
class TextTranslator : public platform::ComponentClass<TextTranslator, platform::Behaviour> {
  public:
    // The XML reader stays out of this widely included header: the document is made on first use.
    struct XmlDocumentDelete {
        void operator()(pugi::xml_document* doc) const;
    };
    static inline std::unique_ptr<pugi::xml_document, XmlDocumentDelete> xmlDoc;
    // Key to text; absent until the first table is read.
    static inline std::optional<std::unordered_map<std::string, std::string>> translates;

    static constexpr const char* kManualLanguageKey = "languageManual";

    // The text for a key in the current language; "" and the line "Incorrect Text" when the key
    // is missing.
    static std::string Translate(const std::string& _text);
    // "Russian", "Spanish", "Portuguese" or "English".
    static std::string GetCurrentLanguage();
    // The language word for a language's English name: exact names from a fixed table,
    // "English" for every other name.
    static std::string LanguageWordFor(std::string_view languageName);

    // Forgets the table, as at a new start of the program.
    static void Reset();

  private:
    static void LoadXML(const std::string& _lang);
};

}  // namespace game
